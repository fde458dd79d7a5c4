/*
 * Filters a loaded room into a new list of clones, so later placement works on records with a
 * known slot or catalogue entry and a limit that does not come from the file.
 */
#include "dressup/room/RoomFileCheck.h"

#include <spdlog/spdlog.h>

#include "dressup/data/DataManager.h"
#include "dressup/looks/LooksBuilder.h"

namespace dressup {
namespace {

// Saved looks a room shows at once.
constexpr int kBodiesPerRoom = 3;

}  // namespace

RoomList CheckedRoom(const RoomList& saved) {
    RoomList room;
    int leftOut = 0;
    for (const auto& record : saved) {
        // Null entries are dropped without being counted in the warning.
        if (!record) continue;
        if (record->categoryId == RoomEquipTypeID::Body) {
            // A body has no catalogue entry to look up; its ratio is the look slot, valid from 1
            // to kSlots.
            if (record->ratio < 1 || record->ratio > LooksBuilder::kSlots) {
                ++leftOut;
                continue;
            }
            auto body = record->Clone();
            body->repeatLimit = kBodiesPerRoom;
            room.push_back(std::move(body));
            continue;
        }
        const auto known = DataManager::Instance().RoomJson().Get(record->dressupId);
        if (!known) {
            ++leftOut;
            continue;
        }
        auto item = record->Clone();
        item->categoryId = known->categoryId;
        item->repeatLimit = known->repeatLimit;
        room.push_back(std::move(item));
    }
    if (leftOut > 0) spdlog::warn("a saved room names {} item(s) this game does not have; they are left out", leftOut);
    return room;
}

}  // namespace dressup
