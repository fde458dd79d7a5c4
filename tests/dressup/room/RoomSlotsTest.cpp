/*
 * Plays the room's save slots the way a player would, with taps and drags in the running game.
 * Saving writes the selected slot's file and rebuilds its miniature, tapping another unlocked slot
 * loads that slot into the room, and Quit() followed by PlayRoom() starts again on the stored
 * data. The outcome is read from the placed items, the slot pictures and the files. Slot 1 counts
 * as selected only after a delay, so tests that tap slots call Settle() first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/views/StartGameView.h"
#include "app/views/ViewMamager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/room/RoomEditFixture.h"
#include "dressup/room/RoomSaveItem.h"
#include "dressup/room/RoomSpace.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Input.h"

namespace {

using dressup::RoomItem;
using dressup::RoomSaveItem;

constexpr const char* kColumn = "ViewCanvas/Views/RoomView/RoomCanvas/SaveItemRect/";
constexpr const char* kClear = "ViewCanvas/Views/RoomView/RoomCanvas/ClearRoom";

// What a room looks like to the player, item by item.
struct Placed {
    int id;
    float x, y, scale;
    int layer;
    bool mirrored;
    // Compares the floats exactly, so a room that comes back from a file must have the very same
    // positions and scales, with no tolerance.
    bool operator==(const Placed&) const = default;
};

class RoomSlotsTest : public dressuptest::RoomEditFixture {
protected:
    // Looks the slot up by its saveID, not by its place in the list, and passes over empty
    // entries. The result is null for an unknown number, and the helpers below use it unchecked,
    // so n must be an existing slot.
    static RoomSaveItem* Slot(int n) {
        for (const auto& slot : dressup::ItemFactory::Instance().RoomSaveItems)
            if (slot && slot->saveID == n) return slot.Get();
        return nullptr;
    }
    // The picture's name stands for the slot's state: "lock" while locked, "bg" when unlocked but
    // not selected, "pressdown" when selected. Without a picture the result is empty.
    static std::string State(int n) {
        const auto& sprite = Slot(n)->StateImage()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
    void TapSlot(int n) {
        Tap(testsupport::ScreenCentre(Slot(n)->GetNode()));
        Step(3);
    }
    // Keeps the order of Items(), so two rooms are equal only if their items also come in the same
    // order. Depth is left out of the comparison.
    static std::vector<Placed> Room() {
        std::vector<Placed> placed;
        for (RoomItem* item : Items()) {
            const engine::Vec3 at = item->GetNode()->LocalPosition();
            placed.push_back({item->myRoomJsonObject->dressupId, at.x, at.y, item->GetNode()->LocalScale().x,
                              item->MyImage()->sortingOrder, item->MyImage()->flipX});
        }
        return placed;
    }
    // The miniature is built from RoomItems of its own. Those waiting for destruction are not
    // counted, as a rebuild may leave the old ones in the tree until the frame ends.
    static int PreviewItems(int n) {
        int count = 0;
        for (auto* item : Slot(n)->PreviewRoot()->GetComponentsInChildren<RoomItem>())
            count += item->GetNode()->IsDestroyPending() ? 0 : 1;
        return count;
    }
    // A missing file reads as an empty string, since nothing can be copied from a stream that
    // failed to open.
    static std::string SlotFile(int n) {
        std::ifstream in(engine::DataFolder::Path() / ("BodyJsonSave/RoomSave" + std::to_string(n) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void SaveRoom() {
        TapNode(std::string(kColumn) + "SaveRoomButton");
        Step(3);
    }
    // Past the 1.3 s after which slot 1 counts as selected.
    void Settle() { Step(90); }
};

TEST_F(RoomSlotsTest, SlotTapsGoByTheSlotsStateAndUnlocksAreKeptInOrder) {
    PlayRoom();
    Settle();
    EXPECT_EQ(dressup::DataManager::Instance().SelectRoomSaveID, 1);
    EXPECT_EQ(State(1), "pressdown");
    EXPECT_EQ(State(2), "lock");

    const auto before = Room();
    TapSlot(1);
    EXPECT_EQ(Room(), before) << "the selected slot does nothing";

    TapSlot(2);
    EXPECT_TRUE(dressup::AdsTipWindow::Instance->IsOpen()) << "a locked slot offers a video";
    dressup::AdsTipWindow::Instance->Close();
    Step(30);

    // Calls the handler for a successful unlock directly, so no video has to play. Slots 3 and 5
    // end up in one stored string, joined by an underscore, while 4 stays locked.
    Slot(3)->OnClickBuySucceed();
    Slot(5)->OnClickBuySucceed();
    EXPECT_EQ(engine::PlayerPrefs::GetString("LockRoom"), "3_5");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RoomSavePrice"), 100);
    EXPECT_EQ(State(3), "bg");
    EXPECT_EQ(State(4), "lock");

    // An unlocked slot without a file loads an empty room.
    TapSlot(3);
    Step(3);
    EXPECT_EQ(dressup::DataManager::Instance().SelectRoomSaveID, 3);
    EXPECT_EQ(State(3), "pressdown");
    EXPECT_EQ(State(1), "bg");
    EXPECT_TRUE(Items().empty());

    // Unlocks show at the next start.
    Quit();
    PlayRoom();
    // Slot 3 was selected before quitting and returns as merely unlocked: the unlock is stored,
    // the selection is not.
    EXPECT_EQ(State(3), "bg");
    EXPECT_EQ(State(5), "bg");
    EXPECT_EQ(State(2), "lock");
}

TEST_F(RoomSlotsTest, SavedRoomComesBackAfterAClearAndThroughAnotherSlot) {
    PlayRoom();
    Settle();
    RoomItem* lamp = Item(kLamp);
    RoomItem* plant = Item(kPlant);
    ASSERT_TRUE(lamp && plant);
    // The edits that follow move one item, use its frame buttons, drag another's handle and remove
    // a third, so the room to be saved differs from the loaded one in several ways.
    Tap(PointOn(*lamp));
    Drag(PointOn(*lamp), PointOn(*lamp) + engine::Vec2{-40, 30});
    Tap(ScreenOf(*lamp->leftDownButton));
    Tap(ScreenOf(*lamp->leftTopButton));
    Tap(PointOn(*plant));
    Tap(PointOn(*plant));
    const engine::Vec2 handle = ScreenOf(*plant->rightDownButton);
    Drag(handle, handle + engine::Vec2{50, 0});
    RoomItem* window = Item(kWindow);
    ASSERT_TRUE(window);
    Tap(PointOn(*window));
    Tap(PointOn(*window));
    // This button removes the item, as the check for a null window further down shows.
    Tap(ScreenOf(*window->rightTopButton));
    // A tap on empty floor takes the frame off, so that the room is recorded with nothing
    // selected.
    Tap(EmptyFloor());
    EXPECT_EQ(Item(kWindow), nullptr);
    const std::vector<Placed> made = Room();
    // An empty room would make the later comparisons pass without proving anything.
    ASSERT_FALSE(made.empty());

    SaveRoom();
    EXPECT_EQ(PreviewItems(1), static_cast<int>(made.size()));
    const std::string file = SlotFile(1);
    SaveRoom();
    EXPECT_EQ(SlotFile(1), file) << "the same room saved twice writes the same file";
    EXPECT_EQ(PreviewItems(1), static_cast<int>(made.size())) << "the miniature is rebuilt, not doubled";

    TapNode(std::string(kClear));
    EXPECT_EQ(Room(), made) << "the clear waits for the answer";
    // Back dismisses the question; only the confirm button further down empties the room.
    engine::Input::InjectBack();
    Step(30);
    EXPECT_EQ(Room(), made) << "going back keeps the room";
    TapNode(std::string(kClear));
    Step(20);
    TapNode("OverlayCanvas/Overlays/ClearRoomQuestion/Panel/ConfirmClear");
    Step(30);
    EXPECT_TRUE(Items().empty());

    // Slot 2 has no file and loads as an empty room. What stands after the tap on slot 1 must
    // therefore have come from slot 1, whose file neither the clear nor the switch may have
    // touched.
    Slot(2)->OnClickBuySucceed();
    TapSlot(2);
    EXPECT_TRUE(Items().empty());
    TapSlot(1);
    EXPECT_EQ(Room(), made);
    EXPECT_EQ(PreviewItems(2), 0) << "saving into slot 1 left slot 2's miniature alone";
}

TEST_F(RoomSlotsTest, TheLiveRoomIsKeptAcrossTheCatHouseAndARestart) {
    PlayRoom();
    RoomItem* lamp = Item(kLamp);
    ASSERT_TRUE(lamp);
    Tap(PointOn(*lamp));
    Drag(PointOn(*lamp), PointOn(*lamp) + engine::Vec2{-50, -20});
    Tap(ScreenOf(*lamp->leftDownButton));
    Step(40);
    // No save button is pressed in this test, so the moved lamp can come back only if the live
    // room is kept without one.
    const std::vector<Placed> left = Room();

    app::ViewMamager::instance->StartGameView_->EnterCatHouse();
    // The scene change takes a varying number of frames. The loop gives up after 400, and the
    // assertion below then reports the scene that is still active.
    for (int i = 0; i < 400 && engine::SceneManager::ActiveSceneName() != "PUX"; ++i) Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
    Step(10);
    engine::SceneManager::LoadScene("Start");
    OpenRoom();
    EXPECT_EQ(Room(), left);

    Quit();
    PlayRoom();
    EXPECT_EQ(Room(), left);
}

TEST_F(RoomSlotsTest, ADamagedSlotLoadsWhatIsValidInViewAndIsNotWrittenOver) {
    // Holds an id the catalogue lacks, four lamps and five bodies. One lamp has a huge scale and
    // position, another a negative scale, and the limits of 99 and 90 would let each of them in.
    // With the catalogue's limit of 3, one lamp and two bodies have to be left out.
    const std::string damaged =
        R"([{"dressupId":9999,"categoryId":15,"repeatLimit":6,"myScale":0.5,"layerIndex":3,"xPos":0,"yPos":0},)"
        R"({"dressupId":3501,"categoryId":18,"repeatLimit":99,"myScale":50,"layerIndex":2,"xPos":1e30,"yPos":-4e20},)"
        R"({"dressupId":3501,"categoryId":18,"repeatLimit":99,"myScale":-3,"layerIndex":4,"xPos":0,"yPos":0},)"
        R"({"dressupId":3501,"categoryId":18,"repeatLimit":99,"myScale":0.5,"layerIndex":5,"xPos":1,"yPos":1},)"
        R"({"dressupId":3501,"categoryId":18,"repeatLimit":99,"myScale":0.5,"layerIndex":6,"xPos":2,"yPos":1},)"
        R"({"dressupId":0,"categoryId":100,"ratio":2,"repeatLimit":90,"layerIndex":7},)"
        R"({"dressupId":0,"categoryId":100,"ratio":2,"repeatLimit":90,"layerIndex":8},)"
        R"({"dressupId":0,"categoryId":100,"ratio":2,"repeatLimit":90,"layerIndex":9},)"
        R"({"dressupId":0,"categoryId":100,"ratio":2,"repeatLimit":90,"layerIndex":10},)"
        R"({"dressupId":0,"categoryId":100,"ratio":77,"repeatLimit":3,"layerIndex":11}])";
    PlayRoom();
    Settle();
    {
        // Written while the game is running and before slot 2 is unlocked and tapped, so the load
        // meets the damaged text as it stands.
        std::ofstream out(engine::DataFolder::Path() / "BodyJsonSave/RoomSave2.json");
        out << damaged;
    }
    Slot(2)->OnClickBuySucceed();
    TapSlot(2);

    int lamps = 0, bodies = 0;
    const engine::Rect view = dressup::RoomSpace::instance->VisibleArea();
    for (RoomItem* item : Items()) {
        const int id = item->myRoomJsonObject->dressupId;
        EXPECT_NE(id, 9999) << "an id the catalogue lacks is left out";
        lamps += id == kLamp ? 1 : 0;
        bodies += item->isBody ? 1 : 0;
        // Takes the centre of the bounds and not the node's position, because a body's node sits
        // at the lower left corner of its picture.
        const engine::Vec2 centre = dressup::RoomSpace::instance->Bounds(*item).Center();
        EXPECT_TRUE(view.Contains(centre)) << "item " << id << " at " << centre.x << ", " << centre.y;
        const float scale = item->GetNode()->LocalScale().x;
        // Ordinary items must end up between 0.3 and 1, bodies between 0.4 and 0.7. A scale of 50
        // or -3 from the file has to be brought into range, and so do the bodies, whose records
        // give no scale.
        EXPECT_GE(scale, item->isBody ? 0.4f : 0.3f);
        EXPECT_LE(scale, item->isBody ? 0.7f : 1.0f);
    }
    EXPECT_EQ(lamps, 3) << "lights keep the catalogue's limit, not the file's";
    EXPECT_EQ(bodies, 3);
    EXPECT_FALSE(app::ViewMamager::instance->PopWindow_->GetNode()->ActiveSelf()) << "no limit tip for a load";
    // Compared as text, so even a repaired rewrite of the same list would fail.
    EXPECT_EQ(SlotFile(2), damaged);
}

}  // namespace
