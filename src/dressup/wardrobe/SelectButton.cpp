#include "dressup/wardrobe/SelectButton.h"

#include "app/views/AudioManager.h"
#include "app/views/PanelManager.h"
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
    if (highlight && highlighted_ != this) highlight->SetSprite(unSelectBG);
    if (chosenAtStart) Choose();
}

void SelectButton::OnClick() {
    Choose();
    if (app::AudioManager* audio = app::AudioManager::instance.Get()) audio->ClickPlay();
}

void SelectButton::Choose() {
    Highlight();
    auto& switcher = app::PanelManager::Instance();
    switcher.SetCurrentType(myEquipType);
    // The page without a category shows only while its own tab is current.
    const auto none = switcher.EquipDic_Camvas.find(BigEquipTypeID::None);
    if (none != switcher.EquipDic_Camvas.end() && none->second)
        none->second->GetNode()->SetActive(myEquipType == BigEquipTypeID::None);
}

void SelectButton::Highlight() {
    if (SelectButton* previous = highlighted_.Get(); previous != nullptr && previous != this && previous->highlight)
        previous->highlight->SetSprite(previous->unSelectBG);
    if (highlight) highlight->SetSprite(selectBG);
    highlighted_ = this;
}

}  // namespace dressup
