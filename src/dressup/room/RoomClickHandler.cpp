#include "dressup/room/RoomClickHandler.h"

#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/PlayerManager.h"

namespace dressup {

void RoomClickHandler::Start() {
    click_ = EventManager::Instance().RoomOnClickEvent.Connect([](std::shared_ptr<RoomJsonObject> item) {
        if (PlayerManager::Instance) PlayerManager::Instance->RoomChangeImage(std::move(item));
    });
}

void RoomClickHandler::OnDestroy() {
    // The hub may already be gone with the scene's singletons.
    if (EventManager::Exists()) EventManager::Instance().RoomOnClickEvent.Disconnect(click_);
}

}  // namespace dressup
