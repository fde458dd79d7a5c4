/*
 * Edits the default room of the booted game with pointer input: selecting, dragging, the corner
 * buttons and placing from the grid. The selection decides what a touch does, since only the
 * selected item follows the finger, and a press elsewhere first lets go of it. DataManager holds
 * the state shared by the items, the selected node and the highest layer in use, so the cases
 * check it next to the items themselves. Distances are measured on the screen where the finger
 * matters and in room units where limits and overlaps do.
 */
#include <gtest/gtest.h>

#include "dressup/room/RoomEditFixture.h"
#include "dressup/room/RoomSpace.h"

namespace {

using dressup::RoomItem;

class RoomEditTest : public dressuptest::RoomEditFixture {};

TEST_F(RoomEditTest, TapsSelectOneItemAtATimeAndEmptyFloorDeselects) {
    PlayRoom();
    RoomItem* lamp = Item(kLamp);
    RoomItem* plant = Item(kPlant);
    ASSERT_TRUE(lamp && plant);
    EXPECT_EQ(FramesShown(), 0) << "a restored room shows no frame";

    Tap(PointOn(*lamp));
    EXPECT_TRUE(lamp->GetShowState());
    EXPECT_EQ(Selected(), lamp->GetNode());

    // Switching to another item takes two taps: the first only lets go of the lamp.
    Tap(PointOn(*plant));
    EXPECT_EQ(FramesShown(), 0);
    EXPECT_EQ(Selected(), nullptr);
    Tap(PointOn(*plant));
    EXPECT_TRUE(plant->GetShowState());
    EXPECT_EQ(Selected(), plant->GetNode());
    Tap(PointOn(*plant));
    EXPECT_TRUE(plant->GetShowState()) << "a tap on the selected item keeps it";

    Tap(EmptyFloor());
    EXPECT_EQ(FramesShown(), 0);
    EXPECT_EQ(Selected(), nullptr);
    Tap(PointOn(*lamp));
    EXPECT_TRUE(lamp->GetShowState()) << "after the floor, one tap selects";
}

TEST_F(RoomEditTest, DraggingMovesOnlyTheSelectedItemWithTheFinger) {
    PlayRoom();
    RoomItem* lamp = Item(kLamp);
    RoomItem* plant = Item(kPlant);
    ASSERT_TRUE(lamp && plant);
    const engine::Vec3 plantAt = plant->GetNode()->LocalPosition();

    // The same point serves twice: the tap selects the lamp, and the drag then moves it because it
    // is already selected.
    const engine::Vec2 grip = PointOn(*lamp);
    Tap(grip);
    // Measured on the screen and not in room units, so the lamp's shift can be compared directly
    // with the finger's (-60, 40) pixels, whatever the camera's scale.
    const engine::Vec2 before = ScreenOf(*lamp->GetNode());
    // Depth follows from the item's layer, so a drag that changed it would upset which item lies
    // in front.
    const float depth = lamp->GetNode()->LocalPosition().z;
    Drag(grip, grip + engine::Vec2{-60, 40});
    const engine::Vec2 moved = ScreenOf(*lamp->GetNode()) - before;
    EXPECT_NEAR(moved.x, -60, 1);
    EXPECT_NEAR(moved.y, 40, 1);
    EXPECT_FLOAT_EQ(lamp->GetNode()->LocalPosition().z, depth);

    // Pressing another item first lets go of the lamp: nothing follows that finger.
    const engine::Vec3 lampAt = lamp->GetNode()->LocalPosition();
    const engine::Vec2 onPlant = PointOn(*plant);
    Drag(onPlant, onPlant + engine::Vec2{50, 0});
    EXPECT_EQ(plant->GetNode()->LocalPosition(), plantAt);
    EXPECT_EQ(lamp->GetNode()->LocalPosition(), lampAt);
}

TEST_F(RoomEditTest, CornerButtonsMirrorBringToFrontAndDelete) {
    PlayRoom();
    RoomItem* lamp = Item(kLamp);
    RoomItem* plant = Item(kPlant);
    ASSERT_TRUE(lamp && plant);
    auto& data = dressup::DataManager::Instance();
    Tap(PointOn(*lamp));
    ASSERT_TRUE(lamp->GetShowState());

    Tap(ScreenOf(*lamp->leftDownButton));
    EXPECT_TRUE(lamp->MyImage()->flipX);
    Tap(ScreenOf(*lamp->leftDownButton));
    EXPECT_FALSE(lamp->MyImage()->flipX) << "mirrored twice is back to normal";

    // Each tap raises the shared top layer by one, even when the lamp is already in front after
    // the first. From a top of 8 the two taps lead to 10.
    const int top = data.LayerMaxIndex;
    Tap(ScreenOf(*lamp->leftTopButton));
    Tap(ScreenOf(*lamp->leftTopButton));
    EXPECT_EQ(lamp->MyImage()->sortingOrder, top + 2);
    EXPECT_EQ(data.LayerMaxIndex, top + 2);
    // A higher layer gives a smaller z: on layer 10 the lamp stands at -(10 / 1000) - 1 = -1.01.
    EXPECT_FLOAT_EQ(lamp->GetNode()->LocalPosition().z, -((top + 2) / 1000.0f) - 1);
    // The picture has to stay below the fixed order of the frame lines, or an item raised often
    // enough would cover its own frame.
    EXPECT_LT(lamp->MyImage()->sortingOrder, RoomItem::kLineOrder);
    EXPECT_EQ(lamp->leftLine->GetComponent<engine::SpriteRenderer>()->sortingOrder, RoomItem::kLineOrder);
    EXPECT_EQ(lamp->rightTopButton->GetComponent<engine::SpriteRenderer>()->sortingOrder, RoomItem::kButtonOrder);
    // Copies the item's present layer into its record, which is what the next line reads.
    lamp->SaveDynamicData();
    EXPECT_EQ(lamp->myRoomJsonObject->layerIndex, top + 2);

    // The Ref tests false once the item is gone, so it can be asked after the deletion, when the
    // plain pointer must no longer be used.
    const engine::Ref<RoomItem> deleted = lamp;
    Tap(ScreenOf(*lamp->rightTopButton));
    EXPECT_FALSE(deleted) << "deleted at once";
    EXPECT_EQ(Selected(), nullptr);
    // A selection left behind by the deleted item would use up this tap just to let go of it.
    Tap(PointOn(*plant));
    EXPECT_TRUE(plant->GetShowState()) << "with the selected item gone, one tap selects";
}

TEST_F(RoomEditTest, ScaleHandleResizesInPlaceWithinTheLimits) {
    PlayRoom();
    RoomItem* plant = Item(kPlant);
    ASSERT_TRUE(plant);
    Tap(PointOn(*plant));
    const engine::Vec3 at = plant->GetNode()->LocalPosition();
    const float scale = plant->GetNode()->LocalScale().x;
    // Starting below 0.75, the growth of 0.2 ends below 0.95, so the first drag does not run into
    // the upper limit of 1.0.
    ASSERT_LT(scale, 0.75f);

    const engine::Vec2 handle = ScreenOf(*plant->rightDownButton);
    Drag(handle, handle + engine::Vec2{100, 0}, 5);
    // A drag of 100 pixels to the right adds 0.2, which is 0.002 of scale per pixel.
    EXPECT_NEAR(plant->GetNode()->LocalScale().x, scale + 0.2f, 1e-4);
    EXPECT_NEAR(plant->GetNode()->LocalScale().y, scale + 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(plant->GetNode()->LocalScale().z, 0);
    EXPECT_EQ(plant->GetNode()->LocalPosition(), at) << "the item stays where it is while it grows";

    // Both drags go well past a limit: at 0.002 per pixel, 600 pixels would add 1.2 and -900 would
    // take away 1.8, so the scale has to stop at 1.0 and at 0.3.
    const struct {
        const char* what;
        float dx;
        float expected;
    } limits[] = {{"far right", 600, 1.0f}, {"far left", -900, 0.3f}};
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.what);
        // The handle sits on a corner that shifts as the item is resized, so its place is looked
        // up again before each drag.
        const engine::Vec2 from = ScreenOf(*plant->rightDownButton);
        Drag(from, from + engine::Vec2{limit.dx, 0}, 6);
        EXPECT_FLOAT_EQ(plant->GetNode()->LocalScale().x, limit.expected);
        EXPECT_EQ(plant->GetNode()->LocalPosition(), at);
    }
}

TEST_F(RoomEditTest, GridPickIsPlacedSelectedWhereItCoversNothing) {
    PlayRoom();
    auto& data = dressup::DataManager::Instance();
    EXPECT_EQ(data.LayerMaxIndex, 8) << "a restored room raises the top layer to its highest, no further";
    const size_t restored = Items().size();

    engine::Node* grid = data.RoomGridEquipToTransform()[dressup::RoomEquipTypeID::家具].Get();
    ASSERT_TRUE(grid && grid->ChildCount() > 0);
    Tap(testsupport::ScreenCentre(grid->GetChild(0)));
    Step();
    ASSERT_EQ(Items().size(), restored + 1);
    RoomItem* placed = nullptr;
    // The restored room ends at layer 8, so the next item gets 9, and that order picks it out from
    // the others.
    for (auto* item : Items())
        if (item->MyImage()->sortingOrder == 9) placed = item;
    ASSERT_NE(placed, nullptr) << "the new item goes above the restored ones";
    EXPECT_TRUE(placed->GetShowState()) << "a new item starts selected";
    EXPECT_EQ(FramesShown(), 1);

    const dressup::RoomSpace& space = *dressup::RoomSpace::instance;
    const engine::Rect own = space.Bounds(*placed);
    const engine::Rect view = space.VisibleArea();
    // Only the left and right edges are held to the visible area here.
    EXPECT_GE(own.x, view.x);
    EXPECT_LE(own.x + own.width, view.x + view.width);
    for (auto* other : Items()) {
        if (other == placed) continue;
        const engine::Rect r = space.Bounds(*other);
        // Two rectangles overlap only when they cross on both axes. The strict comparisons let
        // items touch: spans from 0 to 2 and from 2 to 4 do not overlap, because 2 < 2 is false.
        const bool overlap = own.x < r.x + r.width && r.x < own.x + own.width && own.y < r.y + r.height &&
                             r.y < own.y + own.height;
        EXPECT_FALSE(overlap) << "covers item " << other->myRoomJsonObject->dressupId;
    }

    // The first tap after a placement, even on the new item, only hides its frame.
    Tap(PointOn(*placed));
    EXPECT_FALSE(placed->GetShowState());
    Tap(PointOn(*placed));
    EXPECT_TRUE(placed->GetShowState());
}

}  // namespace
