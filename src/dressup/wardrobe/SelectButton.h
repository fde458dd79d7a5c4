#pragma once

#include "dressup/data/BigEquipTypeID.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {

// One category tab of the wardrobe: a tap opens or closes the colour panel, highlights the tab,
// shows its category's grid page and opens a collapsed wardrobe panel.
class SelectButton : public engine::Component {
public:
    BigEquipTypeID myEquipType = BigEquipTypeID::None;
    engine::Ref<engine::Button> button;
    // The tab's highlight: the image of the button's parent.
    engine::Ref<engine::Image> highlight;
    // The tab that is current when the view opens.
    bool chosenAtStart = false;

    void Awake() override;
    void Start() override;
    // The tap: colour panel, highlight, current category, the None page, click sound, panel toggle.
    void OnClick();

private:
    void Choose();
};

}  // namespace dressup
