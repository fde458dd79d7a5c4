#include "dressup/room/RoomSelectButton.h"

#include "app/views/AudioManager.h"
#include "dressup/wardrobe/PanelManager.h"
#include "platform/ui/Button.h"

namespace dressup {
namespace {

constexpr engine::Color kSelectedTab = engine::Color::Hex(0xF6AEC8);
constexpr engine::Color kIdleTab = engine::Color::Hex(0xFFF4F8);

}  // namespace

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
    dressup::PanelManager::Instance().SetRoomCurrentType(myEquipType);
    if (nonePage) nonePage->SetActive(myEquipType == RoomEquipTypeID::None);
    if (app::AudioManager::instance) app::AudioManager::instance->ClickPlay();
}

void RoomSelectButton::Highlight() {
    if (selected_) selected_->color = kIdleTab;
    selected_ = parentImage_;
    if (selected_) selected_->color = kSelectedTab;
}

}  // namespace dressup
