/*
 * Checks how JsonManager reads and writes the saves in BodyJsonSave: owned items, owned suits,
 * look slots and room slots. A read returns true when it found records and false for a missing,
 * empty or damaged file. DataManager holds the owned items in memory, so the tests drop its
 * instance to make the next access come from disk. What cannot be read is set aside under the name
 * plus ".unreadable", and the next write then starts a new file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/data/JsonManager.h"
#include "platform/device/ToastOverlay.h"

using namespace dressup;

namespace {

class SaveFilesTest : public dressuptest::DressupFixture {
protected:
    // Fields not set here keep their defaults and are still written to the save.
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
    // False means that nothing was saved yet, but the read still creates the file, as the checks
    // below show.
    EXPECT_FALSE(json.ReadBodyBuyItem(body));
    EXPECT_FALSE(json.ReadTaoJson(suits));
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave/BodyItemSave.json")));
    EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave/TaoSave.json")));
    EXPECT_FALSE(json.ReadBodyBuyItem(body)) << "an empty file holds nothing";

    Run(json.InitDefaultRoom());
    RoomList room;
    ASSERT_TRUE(json.ReadRoomItemJson(1, room));
    // Slot 1 receives the whole default room, so a plain room read finds as many items as the
    // default has.
    EXPECT_EQ(room.size(), json.DefualtRoom().size());
    EXPECT_FALSE(room.empty());
}

TEST_F(SaveFilesTest, DefaultRoomIsWrittenOnlyWhenSlotOneIsMissing) {
    // A single item with id 7 tells this room from the default one if the start were to overwrite
    // it.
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
    // Position 1 is right after the opening bracket, so the first record starts there. isShowStore
    // was not set, yet it appears as 0: defaults are written out, not left away.
    EXPECT_EQ(text.find(R"({"dressupID":1203,"BigEquipTypeID":8,"isShowStore":0,"SmallEquipType":0,)"), 1u) << text;
    // Without the drop, the list could come from memory and say nothing about the file.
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
    // Two items, not three: a look slot is replaced as a whole, while WriteBodyBuyItem adds to
    // what is there.
    ASSERT_EQ(look.size(), 2u);
    EXPECT_EQ(look[0]->dressupID, 1204);
    EXPECT_FLOAT_EQ(look[1]->colorR, 0.5f);
    // 0.2 and 0.9 have no exact binary form, so the colours are compared with a small tolerance
    // after their way through text.
    EXPECT_FLOAT_EQ(look[1]->colorG, 0.2f);
    EXPECT_FLOAT_EQ(look[1]->colorB, 0.9f);
}

TEST_F(SaveFilesTest, MissingSlotsReadAsNothingSaved) {
    RoomList room;
    BodyList look;
    // The room read has to come before the look read, which creates the folder and would spoil the
    // next check.
    EXPECT_FALSE(json.ReadRoomItemJson(4, room)) << "no save folder: not created for rooms";
    EXPECT_FALSE(std::filesystem::exists(DataPath("BodyJsonSave")));
    EXPECT_FALSE(json.ReadBodyItemJson(2, look));
    EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave"))) << "a look read creates the folder";
    // Gives slot 1 a file, so slot 4 is now missing beside a saved room and not for want of a
    // folder.
    json.WriteRoomItemJson(1, {});
    EXPECT_FALSE(json.ReadRoomItemJson(4, room));
    EXPECT_TRUE(room.empty());
}

TEST_F(SaveFilesTest, DamagedFileFailsTheReadAndIsKeptAsideBeforeAnyWrite) {
    // The text breaks off inside the first record, so there is no complete suit to recover.
    WriteData("BodyJsonSave/TaoSave.json", "[{\"packageId\": 3,");
    TaoList suits;
    EXPECT_FALSE(json.ReadTaoJson(suits));
    EXPECT_TRUE(suits.empty());
    // The failed read already made this copy; no write has happened yet.
    EXPECT_EQ(ReadData("BodyJsonSave/TaoSave.json.unreadable"), "[{\"packageId\": 3,");
    auto suit = std::make_shared<TaoJsonObject>();
    suit->packageId = 9;
    json.WriteTaoJson(suit);
    // The write must leave the copy as it was and not replace it with the new file.
    EXPECT_EQ(ReadData("BodyJsonSave/TaoSave.json.unreadable"), "[{\"packageId\": 3,");
    ASSERT_TRUE(json.ReadTaoJson(suits));
    EXPECT_EQ(suits.size(), 1u);
}

TEST_F(SaveFilesTest, AFileThatIsThereButCannotBeReadIsNeverTakenForEmpty) {
    // The lambdas capture nothing, which lets them convert to the plain function pointer.
    const struct {
        const char* name;
        void (*damage)(const std::filesystem::path& file);
    } cases[] = {
        // Stands for a file without read rights too: tests run as root, whom rights do not stop.
        {"a folder in its place",
         [](const std::filesystem::path& file) {
             std::filesystem::create_directories(file);
             std::ofstream(file / "inside") << "the player's";
         }},
        {"far too large", [](const std::filesystem::path& file) {
             // 9 * 1024 * 1024 is 9437184 spaces between brackets, still valid JSON for an empty
             // list. Only the size can make the read fail, and taking the file for empty would
             // look plausible.
             std::ofstream(file) << "[" << std::string(9 * 1024 * 1024, ' ') << "]";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case set aside, which would otherwise satisfy the check for
        // the ".unreadable" name.
        std::filesystem::remove_all(DataPath("BodyJsonSave"));
        std::filesystem::create_directories(DataPath("BodyJsonSave"));
        c.damage(DataPath("BodyJsonSave/BodyItemSave.json"));
        // Replaces a message left by the previous case, so the checks below see the one raised by
        // this read.
        engine::ToastOverlay::Instance().Show("", 0);
        DataManager::DropInstance();
        EXPECT_TRUE(DataManager::Instance().AlreadyBody().empty());
        EXPECT_TRUE(engine::ToastOverlay::Instance().IsShowing()) << "the player is told";
        EXPECT_NE(engine::ToastOverlay::Instance().CurrentText(), "");
        json.WriteBodyBuyItem(Item(1203));
        EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave/BodyItemSave.json.unreadable")));
        // Forces the unlock to be read from the new file instead of the list in memory.
        DataManager::DropInstance();
        ASSERT_EQ(DataManager::Instance().AlreadyBody().size(), 1u) << "the new unlock starts a file of its own";
        EXPECT_EQ(DataManager::Instance().AlreadyBody()[0]->dressupID, 1203);
    }
    // The new file has been read since the last check, and that read must not remove what was set
    // aside.
    EXPECT_TRUE(std::filesystem::exists(DataPath("BodyJsonSave/BodyItemSave.json.unreadable")));
}

TEST_F(SaveFilesTest, OwnedListsReadEachThingOnceHoweverOftenTheFileNamesIt) {
    std::string suits = "[";
    // A comma goes before each record but the first. With the last suit the file has 4001 records
    // and two different ids, so the read must give two suits.
    for (int i = 0; i < 4000; ++i) suits += std::string(i ? "," : "") + R"({"packageId":3,"group":{"itemId":[1203]}})";
    suits += R"(,{"packageId":4}])";
    WriteData("BodyJsonSave/TaoSave.json", suits);
    WriteData("BodyJsonSave/BodyItemSave.json", R"([{"dressupID":7},{"dressupID":8},{"dressupID":7}])");
    TaoList owned;
    ASSERT_TRUE(json.ReadTaoJson(owned));
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->packageId, 3);
    EXPECT_EQ(owned[1]->packageId, 4);
    BodyList items;
    ASSERT_TRUE(json.ReadBodyBuyItem(items));
    // Of 7, 8, 7 the first 7 stays and the repeat is dropped, which leaves 8 at index 1.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->dressupID, 8);
}

}  // namespace
