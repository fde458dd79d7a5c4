/*
 * Supplies both ends of the kept look: reading it back as a BodyList, and describing the main
 * doll's present state as JSON.
 */
#include "dressup/looks/CurrentLook.h"

#include "dressup/data/RecordsJson.h"
#include "dressup/wardrobe/PlayerManager.h"

namespace dressup {

std::optional<BodyList> CurrentLook::Read() { return ReadKept<BodyList>(kFile, "look", "the doll wears slot 1"); }

std::optional<std::string> CurrentLook::KeptText() const {
    PlayerManager* manager = PlayerManager::Instance.Get();
    // Without a manager or a doll there is no look to describe.
    if (manager == nullptr || !manager->PlayerTransform) return std::nullopt;
    return engine::Json::Write(manager->BodyCurrentSaveJson());
}

}  // namespace dressup
