#pragma once

#include <string>

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace PUX_Cat {

// The store: on one tab a row per cat level, bought with coins, diamonds or a video depending on
// the highest cat reached; on the other the two privilege tracks, bought level by level with coins.
class PUX_StorePanel : public PopPanel {
public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> privilegeContent;
    // The two tab views and their scroll areas.
    engine::Ref<engine::Node> commodityView;
    engine::Ref<engine::Node> privilegeView;
    engine::Ref<engine::ScrollRect> commodityScroll;
    engine::Ref<engine::ScrollRect> privilegeScroll;
    engine::Ref<engine::Button> commodityButton;
    engine::Ref<engine::Button> privilegeButton;

    // Puts every row into its state for the highest cat m.
    void ApplyStates(int m);
    void OnCubeMax(int m);
    void OnDiscount(float factor);
    // Puts every privilege row into its state for the next levels to buy of each track.
    void OnPriviegeChange(int buffLv, int discountLv);
    void OnStoreRed();
    void OnCoin(std::string shown);
    // Shows the cat tab (true) or the privilege tab.
    void ShowTab(bool commodity);
    void OnDestroy() override;

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void BuildPrivilegeRows();
    void EnableScrolling(bool enabled);
};

}  // namespace PUX_Cat
