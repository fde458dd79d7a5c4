/*
 * Checks the way from the room on screen to a list of records and back: collecting the list,
 * clearing the room, writing a slot and loading slot 1 at the start. RoomChangeImage sets up the
 * items, RoomCurrentSaveJson collects them as they stand, and JsonManager moves such lists to and
 * from the slot files. Cleared items stay in the tree until the frame ends, so a test either steps
 * before counting or skips nodes waiting for destruction.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "dressup/data/EventManager.h"
#include "dressup/data/JsonManager.h"
#include "dressup/room/ClearRoom.h"
#include "dressup/room/RoomFixture.h"

using dressup::RoomEquipTypeID;

namespace {

class RoomSaveTest : public dressuptest::RoomFixture {
protected:
    // Skips nodes waiting for destruction, which are still children in the frame of a clear. A
    // category gets a key just when an item is counted, so the map has no zero entries and can be
    // compared directly with another one built the same way.
    std::map<RoomEquipTypeID, int> PlacedPerLayer() const {
        std::map<RoomEquipTypeID, int> counts;
        for (auto* item : room->GetComponentsInChildren<dressup::RoomItem>())
            if (!item->GetNode()->IsDestroyPending()) ++counts[item->myRoomJsonObject->categoryId];
        return counts;
    }
};

// Wall and floor are placed first and last here, yet the list must put both items ahead of them:
// sofa, rug, wall, floor.
TEST_F(RoomSaveTest, SavedRoomListsEachItemAsItIsNowWithWallAndFloorLast) {
    Manager().RoomChangeImage(Record(kWall, RoomEquipTypeID::墙面, 1));
    Manager().RoomChangeImage(Record(kSofa, RoomEquipTypeID::家具, 6, 1, 1));
    Manager().RoomChangeImage(Record(kRug, RoomEquipTypeID::地毯, 2, 0, -3));
    Manager().RoomChangeImage(Record(kFloor, RoomEquipTypeID::地板, 1));
    dressup::RoomItem* sofa = ItemAt(Layer("家具"), 0);
    dressup::RoomItem* rug = ItemAt(Layer("地毯"), 0);
    // From here on the changes go to the nodes and the picture, not to the records, so the list
    // can match only if it is collected from what is on screen.
    sofa->GetNode()->SetLocalPosition({2.5f, -1.25f, 0});
    sofa->GetNode()->SetLocalScale({0.8f, 0.8f, 0});
    rug->MyImage()->flipX = true;
    rug->BringToFront();

    const auto& saved = Manager().RoomCurrentSaveJson();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0]->dressupId, kSofa);
    EXPECT_FLOAT_EQ(saved[0]->xPos, 2.5f);
    EXPECT_FLOAT_EQ(saved[0]->yPos, -1.25f);
    EXPECT_FLOAT_EQ(saved[0]->myScale, 0.8f);
    EXPECT_EQ(saved[0]->layerIndex, 1);
    EXPECT_EQ(saved[0]->FlipDir, 0);
    EXPECT_EQ(saved[1]->dressupId, kRug);
    EXPECT_EQ(saved[1]->layerIndex, 3) << "placed second at 2, then brought to the front";
    EXPECT_EQ(saved[1]->FlipDir, 1);
    EXPECT_EQ(saved[2]->dressupId, kWall);
    EXPECT_EQ(saved[3]->dressupId, kFloor);
    EXPECT_NE(saved[0], sofa->myRoomJsonObject) << "the list holds copies";
    EXPECT_EQ(Manager().RoomCurrentSaveJson().size(), 4u) << "a second call starts the list afresh";
}

TEST_F(RoomSaveTest, ClearingRemovesEveryItemAtTheEndOfTheFrameAndRestoresWallAndFloor) {
    Manager().RoomChangeImage(Record(kWall, RoomEquipTypeID::墙面, 1));
    Manager().RoomChangeImage(Record(kSofa, RoomEquipTypeID::家具, 6));
    Manager().RoomChangeImage(Record(kRug, RoomEquipTypeID::地毯, 2));

    // The backgrounds change within this call, while the items go at the end of the frame; the
    // checks before and after Step() pin down both.
    dressup::ClearRoom::ClearRoomFunction(room);
    EXPECT_EQ(wall->GetSprite(), defaultWall);
    EXPECT_EQ(Layer("家具")->ChildCount(), 1) << "destroyed only at the end of the frame";
    Step();
    EXPECT_EQ(Layer("家具")->ChildCount(), 0);
    EXPECT_EQ(Layer("地毯")->ChildCount(), 0);
    // An empty room still gives two records, wall and floor, each with id 0 for the default
    // picture.
    const auto& saved = Manager().RoomCurrentSaveJson();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->dressupId, 0);
    EXPECT_EQ(saved[1]->dressupId, 0);
}

TEST_F(RoomSaveTest, StartShowsRoomSlotOneAndTheDefaultRoomOnTheFirstStart) {
    struct Case {
        const char* what;
        const char* ownSlotOne;
        int expectedWall;
    };
    // A null slot text means that no slot file is written, which makes the row a first start. The
    // second row's file holds one furniture item and a wall.
    const Case cases[] = {
        {"first start", nullptr, 3001},
        {"later start",
         R"([{"dressupId":3201,"categoryId":15,"repeatLimit":6,"myScale":0.5,"layerIndex":4,"xPos":1,"yPos":2},)"
         R"({"dressupId":3002,"categoryId":13,"repeatLimit":1}])",
         kWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pictures have to be there before the load: a wall whose picture is missing falls
        // back to the default with id 0, and the wall check would fail.
        PutPicture(3001, 1080, 1920);
        PutPicture(3101, 1080, 700);
        PutPicture(3213, 200, 200);
        if (c.ownSlotOne != nullptr) WriteData("BodyJsonSave/RoomSave1.json", c.ownSlotOne);
        // Placed ahead of the load, so that a load which forgot to clear the room would show one
        // carpet too many.
        Manager().RoomChangeImage(Record(kRug, RoomEquipTypeID::地毯, 2));
        auto& json = dressup::JsonManager::Instance();

        Run(json.InitDefaultRoom());
        Run(json.InitTotalRoom());
        Run(json.InitTotalSuit());
        Step(2);

        // The expected counts come from the slot as it reads back, not from fixed numbers, so the
        // first row holds whatever the default room contains. For the second row this gives one
        // furniture item.
        dressup::RoomList slotOne;
        ASSERT_TRUE(json.ReadRoomItemJson(1, slotOne));
        std::map<RoomEquipTypeID, int> expected;
        // The fixture's room has layers for furniture and carpets only.
        for (const auto& record : slotOne)
            if (record->categoryId == RoomEquipTypeID::家具 || record->categoryId == RoomEquipTypeID::地毯)
                ++expected[record->categoryId];
        // Without this check an empty slot and an empty room would agree and the comparison would
        // prove nothing.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(PlacedPerLayer(), expected) << "the earlier rug is gone, the slot's items stand";
        EXPECT_EQ(backgrounds->CurrentRoomBGJsonObject->dressupId, c.expectedWall);
        EXPECT_EQ(wall->GetSprite(), dressup::ItemFactory::GetImage("SoureImage/store_room_thumb/" +
                                                                  std::to_string(c.expectedWall) + "img"));
        // Both rows run in the same fixture. A slot file left behind would turn a row meant as a
        // first start into a later one.
        dressup::ClearRoom::ClearRoomFunction(room);
        Step();
        std::filesystem::remove(DataPath("BodyJsonSave/RoomSave1.json"));
    }
}

TEST_F(RoomSaveTest, SavingASlotWritesTheRoomAsItStandsAndReadsBackTheSame) {
    std::vector<int> saved;
    dressup::EventManager::Instance().SaveRoomJsonEvent.Connect([&](int slot) { saved.push_back(slot); });
    Manager().RoomChangeImage(Record(kSofa, RoomEquipTypeID::家具, 6, 1, 1));
    ItemAt(Layer("家具"), 0)->GetNode()->SetLocalPosition({-1.5f, 0.75f, 0});
    // Just the node was moved after placing, so -1.5 and 0.75 in the slot show that writing
    // collects the room afresh. The event must have been raised once, with the slot's number, by
    // the time this call returns.
    dressup::JsonManager::Instance().WriteRoomItemJson(2);
    EXPECT_EQ(saved, (std::vector<int>{2}));
    dressup::RoomList slot;
    ASSERT_TRUE(dressup::JsonManager::Instance().ReadRoomItemJson(2, slot));
    ASSERT_EQ(slot.size(), 3u) << "the sofa, then the wall and the floor";
    EXPECT_EQ(slot[0]->dressupId, kSofa);
    EXPECT_FLOAT_EQ(slot[0]->xPos, -1.5f);
    EXPECT_FLOAT_EQ(slot[0]->yPos, 0.75f);
}

}  // namespace
