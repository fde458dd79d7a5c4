#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/data/BodyJsonObject.h"
#include "dressup/data/ColorJsonObject.h"
#include "dressup/data/DataEnums.h"
#include "dressup/data/OrderedMap.h"
#include "dressup/data/RoomEquipTypeID.h"
#include "dressup/data/RoomJsonObject.h"
#include "platform/core/SingleTon.h"
#include "dressup/data/TaoJsonObject.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace dressup {

class BodySmallItem;

// The dress-up game's runtime state: catalogues, what the player owns, selections, and the coin
// and diamond balances kept encrypted in the preferences.
class DataManager : public engine::SingleTon<DataManager, engine::SingletonScope::Dressup> {
public:
    using BodyMap = OrderedMap<int, std::shared_ptr<BodyJsonObject>>;
    using RoomMap = OrderedMap<int, std::shared_ptr<RoomJsonObject>>;

    DataManager();

    BodyMap& BodyJson() { return bodyJson; }
    RoomMap& RoomJson() { return roomJson; }
    // Filled from "total_color" on first use.
    OrderedMap<short, std::shared_ptr<ColorJsonObject>>& ColorData();
    // Read from "TaoSave.json" on first use.
    std::vector<std::shared_ptr<TaoJsonObject>>& AlreadyTao();
    // Read from "BodyItemSave.json" on first use.
    std::vector<std::shared_ptr<BodyJsonObject>>& AlreadyBody();

    std::map<BigEquipTypeID, engine::Ref<engine::Node>>& GridEquipToTransform() { return gridEquipToTransform; }
    std::map<RoomEquipTypeID, engine::Ref<engine::Node>>& RoomGridEquipToTransform() { return roomGridEquipToTransform; }
    std::map<RoomEquipTypeID, engine::Ref<engine::Node>>& RoomBodyEquipToTransform() { return roomBodyEquipToTransform; }
    std::map<short, engine::Ref<BodySmallItem>>& BodyGridChongTu() { return bodyGridChongTu; }
    std::map<short, engine::Ref<engine::Node>>& SaveIDAndTargetTransform() { return saveIDAndTargetTransform; }
    std::map<short, engine::Ref<engine::Node>>& RoomIDAndTargetParent() { return roomIDAndTargetParent; }

    engine::Ref<engine::Node> CurrentRaySelect;
    int LayerMaxIndex = 0;
    short SelectSaveID = -1;
    short SelectRoomSaveID = -1;
    int todayDouble = 0;
    CurrentVideoFrom currentVideoFrom = CurrentVideoFrom::None;
    CurrentBuyType currentBuyType = CurrentBuyType::None;
    std::string currentScreenPath;

    // The screen size in pixels, taken when the class is first used.
    static int wide();
    static int height();

    int Coin();
    void SetCoin(int value);
    int Diamond();
    void SetDiamond(int value);
    // A balance grew: the coin or diamond display plays its gain animation with the new value.
    engine::Signal<int, CoinType> GainAnimation;

    // The slot price counters ("BodySavePrice", "RoomSavePrice"): 50 when absent, +50 per slot.
    static int GetSavePrice(std::string_view key);
    static void SetSavePrice(std::string_view key);
    // Largest sprite size of the look saved in `slot`.
    static void SetLineXY(engine::Vec2 size, int slot);
    static engine::Vec2 GetLineXY(int slot);

    // Where the picture of look slot n lives: this prefix + n + ".jpg".
    static std::string BodyPngIOPath();
    static std::string BodyPngWWWPath();

    // Empties the maps the dress-up scene filled, before the scene is left.
    void ClearSceneData();

private:
    std::optional<int> ReadBalance(const char* key, bool plainIntegerFallback);
    void WriteBalance(const char* key, int value);

    BodyMap bodyJson;
    RoomMap roomJson;
    std::optional<OrderedMap<short, std::shared_ptr<ColorJsonObject>>> colorData;
    std::optional<std::vector<std::shared_ptr<TaoJsonObject>>> alreadyTao;
    std::optional<std::vector<std::shared_ptr<BodyJsonObject>>> alreadyBody;
    std::map<BigEquipTypeID, engine::Ref<engine::Node>> gridEquipToTransform;
    std::map<RoomEquipTypeID, engine::Ref<engine::Node>> roomGridEquipToTransform;
    std::map<RoomEquipTypeID, engine::Ref<engine::Node>> roomBodyEquipToTransform;
    std::map<short, engine::Ref<BodySmallItem>> bodyGridChongTu;
    std::map<short, engine::Ref<engine::Node>> saveIDAndTargetTransform;
    std::map<short, engine::Ref<engine::Node>> roomIDAndTargetParent;
    int coin = 0;
    int diamond = 0;
};

}  // namespace dressup
