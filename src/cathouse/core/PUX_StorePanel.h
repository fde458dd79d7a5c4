#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {

// The store: one row per cat level, bought with coins, diamonds or a video depending on the
// highest cat reached.
class PUX_StorePanel : public PopPanel {
public:
    engine::Ref<engine::RectTransform> content;

    // Puts every row into its state for the highest cat m.
    void ApplyStates(int m);
    void OnCubeMax(int m);
    void OnDiscount(float factor);
    void OnDestroy() override;

protected:
    void Create() override;
    void OnInit() override;
};

}  // namespace PUX_Cat
