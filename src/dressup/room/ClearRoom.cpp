#include "dressup/room/ClearRoom.h"

#include "dressup/room/BGCtr.h"
#include "dressup/room/RoomItem.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/ui/Button.h"

namespace dressup {

void ClearRoom::Awake() {
    instance = this;
    if (auto* button = GetComponent<engine::Button>())
        click_ = button->onClick.Connect([] {
            if (PlayerManager::Instance) ClearRoomFunction(PlayerManager::Instance->RoomTransform.Get());
        });
}

void ClearRoom::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Disconnect(click_);
    if (instance == this) instance = nullptr;
}

void ClearRoom::ClearRoomFunction(engine::Node* room) {
    if (BGCtr::_instance) BGCtr::_instance->SetRoomDefault();
    ClearRoomBeforeSaveFunction(room);
}

void ClearRoom::ClearRoomBeforeSaveFunction(engine::Node* root) {
    if (root == nullptr) return;
    for (RoomItem* item : root->GetComponentsInChildren<RoomItem>(true)) engine::Object::Destroy(item->GetNode());
}

}  // namespace dressup
