/*
 * Keeps one catalogue record with its thumbnail and passes that record to the event hub on a
 * click; a cell that was given no record ignores the click.
 */
#include "dressup/room/RoomSmallItem.h"

#include "dressup/data/EventManager.h"
#include "platform/ui/Button.h"

namespace dressup {

void RoomSmallItem::SetItem(std::shared_ptr<RoomJsonObject> value, std::shared_ptr<engine::Sprite> thumbnail) {
    MyDataFormJson = std::move(value);
    if (childImage) childImage->SetSprite(std::move(thumbnail));
}

void RoomSmallItem::Awake() {
    if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Connect([this] { OnClick(); });
}

void RoomSmallItem::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Disconnect(click_);
}

void RoomSmallItem::OnClick() {
    if (MyDataFormJson) EventManager::Instance().RoomOnClick(MyDataFormJson);
}

}  // namespace dressup
