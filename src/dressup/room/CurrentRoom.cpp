/*
 * Supplies the live room as JSON text for the kept file and reads it back as a room list.
 */
#include "dressup/room/CurrentRoom.h"

#include "dressup/data/RecordsJson.h"
#include "dressup/wardrobe/PlayerManager.h"

namespace dressup {

std::optional<RoomList> CurrentRoom::Read() { return ReadKept<RoomList>(kFile, "room", "the room shows slot 1"); }

void CurrentRoom::Awake() { instance = this; }

void CurrentRoom::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::optional<std::string> CurrentRoom::KeptText() const {
    PlayerManager* manager = PlayerManager::Instance.Get();
    // Without a room node RoomCurrentSaveJson would still return the wall and floor, which would
    // look like a room emptied of its items.
    if (manager == nullptr || !manager->RoomTransform) return std::nullopt;
    return engine::Json::Write(manager->RoomCurrentSaveJson());
}

}  // namespace dressup
