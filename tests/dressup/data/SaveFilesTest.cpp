#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/data/JsonManager.h"

using namespace dressup;

namespace {

class SaveFilesTest : public dressuptest::DressupFixture {
protected:
    static std::shared_ptr<BodyJsonObject> Item(short id, BigEquipTypeID type = BigEquipTypeID::上衣) {
        auto item = std::make_shared<BodyJsonObject>();
        item->dressupID = id;
        item->BigEquipTypeID = type;
        return item;
    }
    JsonManager& json = JsonManager::Instance();
};

TEST_F(SaveFilesTest, FirstStartReadsCreateEmptyOwnedListsAndTheDefaultRoom) {
    std::filesystem::create_directories(DataPath("BodyJsonSave"));
    BodyList body;
    TaoList suits;
    EXPECT_FALSE(json.ReadBodyBuyItem(body));
    EXPECT_FALSE(json.ReadTaoJson(suits));
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave/BodyItemSave.json")));
    EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave/TaoSave.json")));
    EXPECT_FALSE(json.ReadBodyBuyItem(body)) << "an empty file holds nothing";

    Run(json.InitDefaultRoom());
    RoomList room;
    ASSERT_TRUE(json.ReadRoomItemJson(1, room));
    EXPECT_EQ(room.size(), json.DefualtRoom().size());
    EXPECT_FALSE(room.empty());
}

TEST_F(SaveFilesTest, DefaultRoomIsWrittenOnlyWhenSlotOneIsMissing) {
    WriteData("BodyJsonSave/RoomSave1.json", R"([{"dressupId":7,"categoryId":15}])");
    Run(json.InitDefaultRoom());
    RoomList room;
    ASSERT_TRUE(json.ReadRoomItemJson(1, room));
    ASSERT_EQ(room.size(), 1u);
    EXPECT_EQ(room[0]->dressupId, 7);
}

TEST_F(SaveFilesTest, UnlocksAppendInOrderAndWriteWholeRecordsInDeclarationOrder) {
    json.WriteBodyBuyItem(Item(1203));
    json.WriteBodyBuyItem(Item(1310, BigEquipTypeID::裤子));
    const std::string text = ReadData("BodyJsonSave/BodyItemSave.json");
    EXPECT_EQ(text.find(R"({"dressupID":1203,"BigEquipTypeID":8,"isShowStore":0,"SmallEquipType":0,)"), 1u) << text;
    DataManager::DropInstance();
    const auto& owned = DataManager::Instance().AlreadyBody();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->dressupID, 1203);
    EXPECT_EQ(owned[1]->dressupID, 1310);
}

TEST_F(SaveFilesTest, LookSavedTwiceIntoSlotThreeKeepsTheSecondAndRaisesTheEventEachTime) {
    std::vector<int> saved;
    EventManager::Instance().SaveBodyJsonEvent.Connect([&](int slot) { saved.push_back(slot); });
    auto hair = Item(899, BigEquipTypeID::刘海);
    hair->colorR = 0.5f;
    hair->colorG = 0.2f;
    hair->colorB = 0.9f;
    json.WriteBodyItemJson(3, {Item(1203)});
    json.WriteBodyItemJson(3, {Item(1204), hair});
    EXPECT_EQ(saved, (std::vector<int>{3, 3}));
    BodyList look;
    ASSERT_TRUE(json.ReadBodyItemJson(3, look));
    ASSERT_EQ(look.size(), 2u);
    EXPECT_EQ(look[0]->dressupID, 1204);
    EXPECT_FLOAT_EQ(look[1]->colorR, 0.5f);
    EXPECT_FLOAT_EQ(look[1]->colorG, 0.2f);
    EXPECT_FLOAT_EQ(look[1]->colorB, 0.9f);
}

TEST_F(SaveFilesTest, MissingSlotsReadAsNothingSaved) {
    RoomList room;
    BodyList look;
    EXPECT_FALSE(json.ReadRoomItemJson(4, room)) << "no save folder: not created for rooms";
    EXPECT_FALSE(std::filesystem::exists(DataPath("BodyJsonSave")));
    EXPECT_FALSE(json.ReadBodyItemJson(2, look));
    EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave"))) << "a look read creates the folder";
    json.WriteRoomItemJson(1, {});
    EXPECT_FALSE(json.ReadRoomItemJson(4, room));
    EXPECT_TRUE(room.empty());
}

TEST_F(SaveFilesTest, DamagedFileFailsTheReadAndIsKeptAsideBeforeAnyWrite) {
    WriteData("BodyJsonSave/TaoSave.json", "[{\"packageId\": 3,");
    TaoList suits;
    EXPECT_FALSE(json.ReadTaoJson(suits));
    EXPECT_TRUE(suits.empty());
    EXPECT_EQ(ReadData("BodyJsonSave/TaoSave.json.unreadable"), "[{\"packageId\": 3,");
    auto suit = std::make_shared<TaoJsonObject>();
    suit->packageId = 9;
    json.WriteTaoJson(suit);
    EXPECT_EQ(ReadData("BodyJsonSave/TaoSave.json.unreadable"), "[{\"packageId\": 3,");
    ASSERT_TRUE(json.ReadTaoJson(suits));
    EXPECT_EQ(suits.size(), 1u);
}

}  // namespace
