/*
 * Turns a tap on a category tab into a change of page. OnClick offers the category to the colour
 * panel, then runs Choose, which moves the highlight and sets the current type in PanelManager. A
 * tab marked chosenAtStart goes through Choose alone, so opening the view makes no click sound and
 * leaves the colour panel as it is.
 */
#include "dressup/wardrobe/SelectButton.h"

#include "app/views/AudioManager.h"
#include "dressup/wardrobe/PanelManager.h"
#include "dressup/wardrobe/ButtonSpriteChange.h"
#include "dressup/wardrobe/ColorManager.h"
#include "dressup/wardrobe/SelectBGctr.h"
#include "platform/core/Node.h"

namespace dressup {

void SelectButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!highlight && GetNode()->Parent() != nullptr) highlight = GetNode()->Parent()->GetComponent<engine::Image>();
    if (!button) return;
    button->onClick.Connect([self = engine::Ref<SelectButton>(this)] {
        if (self) self->OnClick();
    });
}

void SelectButton::Start() {
    if (chosenAtStart) Choose();
}

void SelectButton::OnClick() {
    if (ColorManager* colors = ColorManager::_instance.Get()) colors->SetSprite(myEquipType);
    Choose();
    if (app::AudioManager* audio = app::AudioManager::instance.Get()) audio->ClickPlay();
    ButtonSpriteChange* toggle = ButtonSpriteChange::FindWithTag("poston");
    // Pressed only while State is false; pressing it on each tap would flip the panel back again.
    if (toggle != nullptr && !toggle->State) toggle->OnClickButton();
}

void SelectButton::Choose() {
    if (SelectBGctr* tabs = SelectBGctr::_instance.Get()) tabs->ChangeBG(highlight.Get());
    auto& switcher = dressup::PanelManager::Instance();
    switcher.SetCurrentType(myEquipType);
    // The page without a category shows only while its own tab is current.
    const auto none = switcher.EquipDic_Camvas.find(BigEquipTypeID::None);
    // The page is looked up with find because operator[] would add an empty None entry when no
    // such page is registered.
    if (none != switcher.EquipDic_Camvas.end() && none->second)
        none->second->GetNode()->SetActive(myEquipType == BigEquipTypeID::None);
}

}  // namespace dressup
