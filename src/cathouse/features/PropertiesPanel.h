#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// A reached cat's card: its level, picture, name, base price and description. It opens over the
// gallery, which keeps the dim.
class PropertiesPanel : public PopPanel {
public:
    engine::Ref<engine::Text> catLevel;
    engine::Ref<engine::Image> catImage;
    engine::Ref<engine::Text> catName;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> des;

    // Fills the card with cat level `lv`.
    void Show(int lv);

protected:
    void Create() override;
    void OnDestroy() override;
};

}  // namespace PUX_Cat
