/*
 * Turns a tap on a tab into a change of the room panel's current category; one static reference,
 * shared by the tabs, holds the highlighted one, and the tint goes on the parent node's image, not
 * the button's own.
 */
#include "dressup/room/RoomSelectButton.h"

#include "app/views/AudioManager.h"
#include "app/views/Palette.h"
#include "dressup/wardrobe/ButtonSpriteChange.h"
#include "dressup/wardrobe/PanelManager.h"
#include "platform/ui/Button.h"

namespace dressup {
void RoomSelectButton::Awake() {
    if (engine::Node* parent = GetNode()->Parent()) parentImage_ = parent->GetComponent<engine::Image>();
    if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Connect([this] { OnClick(); });
}

void RoomSelectButton::Start() {
    if (!startSelected) return;
    Highlight();
    dressup::PanelManager::Instance().SetRoomCurrentType(myEquipType);
}

void RoomSelectButton::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Disconnect(click_);
}

void RoomSelectButton::OnClick() {
    Highlight();
    // Pressed only while its State is false, so a tab tap leaves a toggle that is already on
    // alone.
    if (ButtonSpriteChange* toggle = ButtonSpriteChange::FindWithTag("postonRoom"); toggle && !toggle->State)
        toggle->OnClickButton();
    dressup::PanelManager::Instance().SetRoomCurrentType(myEquipType);
    if (nonePage) nonePage->SetActive(myEquipType == RoomEquipTypeID::None);
    if (app::AudioManager::instance) app::AudioManager::instance->ClickPlay();
}

void RoomSelectButton::Highlight() {
    // The old tab is repainted before the reference moves; tapping the same tab again therefore
    // still ends in rose.
    if (selected_) selected_->color = app::ui::kPaper;
    selected_ = parentImage_;
    if (selected_) selected_->color = app::ui::kRose;
}

}  // namespace dressup
