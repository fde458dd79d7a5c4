#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dressup/data/BodyJsonObject.h"
#include "dressup/data/RoomJsonObject.h"
#include "dressup/data/TaoJsonObject.h"
#include "platform/core/Routine.h"

namespace dressup {

using BodyList = std::vector<std::shared_ptr<BodyJsonObject>>;
using RoomList = std::vector<std::shared_ptr<RoomJsonObject>>;
using TaoList = std::vector<std::shared_ptr<TaoJsonObject>>;

// Loads the catalogue tables at start-up and reads and writes the save files of the dress-up game
// (folder "BodyJsonSave" in the data folder). Lives for the whole process.
class JsonManager {
public:
    static JsonManager& Instance();

    // --- save files
    // The save folder's absolute path.
    static std::string JsonSavePath();
    void WriteBodyBuyItem(std::shared_ptr<BodyJsonObject> item);
    bool ReadBodyBuyItem(BodyList& out);
    void WriteTaoJson(std::shared_ptr<TaoJsonObject> suit);
    bool ReadTaoJson(TaoList& out);
    // Writes `look` as look slot n and raises the look-saved event.
    void WriteBodyItemJson(int n, const BodyList& look);
    // Writes what the main doll wears as look slot n.
    void WriteBodyItemJson(int n);
    bool ReadBodyItemJson(int n, BodyList& out);
    // Writes `room` as room slot n and raises the room-saved event.
    void WriteRoomItemJson(int n, const RoomList& room);
    // Writes the room as it stands now as room slot n.
    void WriteRoomItemJson(int n);
    bool ReadRoomItemJson(int n, RoomList& out);
    // The default room from the asset "RoomSaveInit".
    RoomList DefualtRoom();
    void WriteDefualtRoom(const RoomList& room);

    // --- catalogue loaders, run one after another by the loading sequence
    engine::Routine InitDefaultRoom();
    engine::Routine InitTotalDress();
    engine::Routine InitTotalRoom();
    engine::Routine InitAlreadyTao();
    engine::Routine InitTotalSuit();
    // Gives the rating-reward items 2213 to 2230 their cells when the player accepted the rating.
    void UnLockGood();
};

}  // namespace dressup
