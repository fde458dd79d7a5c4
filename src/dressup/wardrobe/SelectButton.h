#pragma once

#include <memory>

#include "dressup/data/BigEquipTypeID.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {

// One category tab of the wardrobe: a tap highlights it and shows its category's grid page.
class SelectButton : public engine::Component {
public:
    BigEquipTypeID myEquipType = BigEquipTypeID::None;
    engine::Ref<engine::Button> button;
    // The tab's highlight: the image of the button's parent.
    engine::Ref<engine::Image> highlight;
    std::shared_ptr<engine::Sprite> selectBG;
    std::shared_ptr<engine::Sprite> unSelectBG;
    // The tab that is current when the view opens.
    bool chosenAtStart = false;

    void Awake() override;
    void Start() override;
    // The tap: highlight, current category, the None page, click sound.
    void OnClick();

private:
    void Choose();
    void Highlight();

    // The tab highlighted last, across all tabs.
    static inline engine::Ref<SelectButton> highlighted_;
};

}  // namespace dressup
