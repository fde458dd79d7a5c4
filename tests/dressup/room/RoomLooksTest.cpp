/*
 * Follows saved looks into the room, where the panel's strip shows their pictures and a tap places
 * one as a body. Some cases save a look through the dressing view, and one writes its own picture
 * files before the launch, to control their size, transparency and damage. Bodies are counted and
 * measured by their colliders, and one case compares two screen captures to see what is really
 * drawn. Screen points count from the lower edge and picture rows from the upper one, so heights
 * are flipped wherever the two meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/loading/TextManager.h"
#include "app/views/PopWindow.h"
#include "app/views/ViewMamager.h"
#include "dressup/room/RoomEditFixture.h"
#include "dressup/wardrobe/ButtonSpriteChange.h"
#include "dressup/room/BodyzRoom.h"
#include "platform/io/Files.h"
#include "platform/render/Capture.h"
#include "platform/render/Texture.h"

namespace {

using dressup::RoomItem;

// Ends in a slash, so that the names of nodes inside the panel can be appended directly.
constexpr const char* kPanel = "ViewCanvas/Views/RoomView/RoomCanvas/RoomPanel/";

class RoomLooksTest : public dressuptest::RoomEditFixture {
protected:
    // Saves the doll's look into look slot 1 from the dressing view, then opens the room's strip.
    void SaveALookAndOpenTheStrip() {
        Launch();
        for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
        ASSERT_TRUE(dressup::PlayerManager::isAppear);
        Step(150);
        TapNode("ViewCanvas/Views/StartView/StartContent/dressUpBtn");
        Step(60);
        TapNode("SaveButton");
        Step(60);
        // Without this picture the strip would have nothing to place, so the missing file is
        // reported here and not as a failure of the room.
        ASSERT_TRUE(engine::Files::Exists("BodyPng/BodyPng1.jpg"));
        TapNode("DressupBackButton");
        Step(60);
        TapNode("ViewCanvas/Views/StartView/StartContent/roomButton");
        Step(60);
        // Folded away, the panel opens again for a tab.
        TapNode(std::string(kPanel) + "postonRoom");
        Step(20);
        // State is false while the panel is folded away and true once it is open.
        ASSERT_FALSE(dressup::ButtonSpriteChange::FindWithTag("postonRoom")->State);
        TapNode(std::string(kPanel) + "Tabs/TabNone/RoomSelectButton");
        Step(20);
        EXPECT_TRUE(dressup::ButtonSpriteChange::FindWithTag("postonRoom")->State);
    }
    // Items() leaves out those waiting to be destroyed, so a body just deleted is not counted.
    static int Bodies() {
        int bodies = 0;
        for (RoomItem* item : Items()) bodies += item->isBody ? 1 : 0;
        return bodies;
    }
    // The strip's nodes are named by slot number, counted from 1, while its images are indexed
    // from 0: slot 2 is node "2" and images[1].
    void TapLook(int n) { TapNode(std::string(kPanel) + "Pages/PageNone/Content/" + std::to_string(n)); }
    // Gives the last body in the order of Items(), or null when the room has none. The tests use
    // it right after a placement to get the newest one.
    static RoomItem* LastBody() {
        RoomItem* last = nullptr;
        for (RoomItem* item : Items())
            if (item->isBody) last = item;
        return last;
    }
    // The screen rectangle (bottom-left origin) that a rectangle of `node`'s own space covers.
    static engine::Rect OnScreen(const engine::Node& node, engine::Rect local) {
        // Two opposite corners are converted and then put in order, so the width and height stay
        // positive even if the node is mirrored.
        const engine::Vec2 a = ScreenOf(node, {local.x, local.y});
        const engine::Vec2 b = ScreenOf(node, {local.x + local.width, local.y + local.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static engine::Rect ColliderOnScreen(RoomItem& item) {
        const engine::Vec3 size = item.Collider()->size;
        const engine::Vec3 centre = item.Collider()->center;
        // The collider is described by its centre, so half its size is taken off to reach the
        // lower left corner.
        return OnScreen(*item.GetNode(), {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
    }
    void WritePicture(int slot, const std::string& bytes) const {
        // No save has run when a test writes its own pictures, so the folder may not exist yet.
        std::filesystem::create_directories(DataFolder() / "BodyPng");
        std::ofstream(DataFolder() / "BodyPng" / ("BodyPng" + std::to_string(slot) + ".jpg"), std::ios::binary) << bytes;
    }
    // A picture of width x height in `format`, see-through or `ground`, with an opaque block.
    static std::string Picture(int width, int height, engine::Texture::Format format, engine::Color ground,
                               engine::Rect block) {
        auto texture = engine::Texture::Create(width, height, format);
        const auto inBlock = [&](int x, int y) {
            // The right and lower bounds are excluded, so a block 60 wide covers exactly 60
            // columns. An empty block covers no pixel and leaves just the ground.
            return x >= block.x && x < block.x + block.width && y >= block.y && y < block.y + block.height;
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texture->SetPixel(x, y, inBlock(x, y) ? engine::Color::Hex(0x7a4b8c) : ground);
        // PNG keeps the alpha channel and the exact colours, although WritePicture stores the
        // bytes under a .jpg name.
        const auto png = texture->EncodeToPNG();
        return {png.begin(), png.end()};
    }
};

TEST_F(RoomLooksTest, ASavedLookIsPlacedUpToThreeTimesAndAnEmptySlotDoesNothing) {
    SaveALookAndOpenTheStrip();
    auto& data = dressup::DataManager::Instance();
    ASSERT_EQ(Bodies(), 0);

    TapLook(2);
    EXPECT_EQ(Bodies(), 0) << "an empty look slot places nothing";

    for (int placed = 1; placed <= 3; ++placed) {
        // Read before the tap, because placing a body raises it.
        const int top = data.LayerMaxIndex;
        TapLook(1);
        Step();
        ASSERT_EQ(Bodies(), placed);
        RoomItem* body = nullptr;
        // A body is drawn 600 above its layer, and its layer is one above the old top. From a top
        // of 8 it gets layer 9 and order 609, which no earlier body has.
        for (RoomItem* item : Items())
            if (item->isBody && item->MyImage()->sortingOrder == top + 601) body = item;
        ASSERT_NE(body, nullptr) << "a body goes above the furniture";
        EXPECT_EQ(data.LayerMaxIndex, top + 1);
        EXPECT_TRUE(body->GetShowState()) << "and starts selected";
        EXPECT_EQ(body->myRoomJsonObject->ratio, 1);
        EXPECT_TRUE(body->MyImage()->sprite) << "with the look's picture";
    }
    TapLook(1);
    EXPECT_EQ(Bodies(), 3) << "a fourth body is refused";
    auto* tip = app::ViewMamager::instance->PopWindow_.Get();
    EXPECT_TRUE(tip->GetNode()->ActiveSelf());
    EXPECT_EQ(tip->TipText->GetText(), app::TextManager::Instance()(100023));
}

TEST_F(RoomLooksTest, APlacedLookShowsTheRoomAroundTheDollInAFrameThatFitsHer) {
    SaveALookAndOpenTheStrip();
    Tap(EmptyFloor());
    Step(5);
    // Taken with nothing selected, like the second capture, so no frame appears in either and the
    // differing pixels come from the new body.
    const auto before = engine::Capture::ReadScreen();
    TapLook(1);
    Step();
    RoomItem* body = LastBody();
    ASSERT_NE(body, nullptr);
    Tap(EmptyFloor());
    Step(5);
    ASSERT_FALSE(body->GetShowState()) << "the frame is put away, so only the doll is drawn";
    const auto after = engine::Capture::ReadScreen();
    ASSERT_TRUE(before && after);

    const engine::Vec2 size = body->MyImage()->sprite->BoundsSize();
    // The sprite's own space starts at its lower left corner, so the picture reaches from (0, 0)
    // to its size.
    const engine::Rect picture = OnScreen(*body->GetNode(), {0, 0, size.x, size.y});
    // The collider stands 10 picture pixels inside the doll's edges: about 2 screen pixels here.
    engine::Rect frame = ColliderOnScreen(*body);
    // Three pixels are added on each side: two for the collider's inset and one for rounding.
    // Width and height grow by 6, which the checks below take off again.
    frame = {frame.x - 3, frame.y - 3, frame.width + 6, frame.height + 6};
    int outside = 0;
    // These start beyond any screen point, so the first changed pixel sets all four. If nothing
    // has changed, high - low stays far below zero and the checks on the extent fail.
    float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
    const int rows = after->Height();
    for (int y = static_cast<int>(picture.y); y < static_cast<int>(picture.y + picture.height); ++y)
        for (int x = static_cast<int>(picture.x); x < static_cast<int>(picture.x + picture.width); ++x) {
            // The capture's rows run from the top, so in one of 960 rows y = 0 is row 959. A pixel
            // equal in both captures is room showing through and does not count as the doll.
            if (before->PixelAt(x, rows - 1 - y) == after->PixelAt(x, rows - 1 - y)) continue;
            // Half a pixel is added to test the middle of the pixel and not its corner.
            const engine::Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            outside += frame.Contains(at) ? 0 : 1;
            low = std::min(low, at.y), high = std::max(high, at.y);
            left = std::min(left, at.x), right = std::max(right, at.x);
        }
    EXPECT_EQ(outside, 0) << "around the doll the room shows through, with no box";
    // An oversized frame would pass the check above, since nothing is drawn outside it. These
    // lower bounds make sure that the doll nearly fills it.
    EXPECT_GT(high - low, 0.9f * (frame.height - 6)) << "the frame reaches from her head to her feet";
    EXPECT_GT(right - left, 0.8f * (frame.width - 6)) << "and from side to side";
    EXPECT_EQ(HitAt(ColliderOnScreen(*body).Center()), body->GetNode()) << "a tap on her reaches her";
}

TEST_F(RoomLooksTest, TheStripShowsALookSavedAfterItWasFirstOpened) {
    Launch();
    OpenRoom();
    TapNode(std::string(kPanel) + "Tabs/TabNone/RoomSelectButton");
    Step(20);
    const auto& first = dressup::BodyzRoom::instance->images[0];
    // A slot without a readable picture shows the sprite named "lock", and the tests here tell an
    // empty slot by that name.
    ASSERT_EQ(first->GetSprite()->Name(), "lock") << "nothing saved yet";
    // One trip out of the room, a save in the dressing view and the way back. The strip's tab is
    // not tapped again, so the strip has to pick up the new picture by itself.
    const auto saveFromTheDressingView = [&] {
        TapNode("RoomBackButton");
        Step(60);
        TapNode("ViewCanvas/Views/StartView/StartContent/dressUpBtn");
        Step(60);
        TapNode("SaveButton");
        Step(60);
        TapNode("DressupBackButton");
        Step(60);
        TapNode("ViewCanvas/Views/StartView/StartContent/roomButton");
        Step(60);
    };
    saveFromTheDressingView();
    const auto shown = first->GetSprite();
    EXPECT_NE(shown->Name(), "lock") << "the new look is in the strip";
    saveFromTheDressingView();
    // The doll was not changed between the two saves, so both pictures may look alike. The sprites
    // themselves are compared, to show that the file was loaded again.
    EXPECT_NE(first->GetSprite(), shown) << "and a look saved again replaces it";
}

// Pictures left by older versions, of another screen's size, or damaged: the strip shows what it
// can read, and a doll placed from it is framed by what is drawn.
TEST_F(RoomLooksTest, LookPicturesOfOtherKindsLoadAndDamagedOnesAreLeftOut) {
    // RGB24 has no alpha channel, so nothing is see-through and the whole 540 x 960 picture counts
    // as drawn.
    const auto opaque = Picture(540, 960, engine::Texture::Format::RGB24, engine::Color::Hex(0xfbe3ee), {});
    const auto small = Picture(300, 200, engine::Texture::Format::RGBA32, engine::Color::Clear(), {100, 50, 60, 120});
    WritePicture(1, opaque);
    WritePicture(2, small);
    // Half of a valid PNG: it begins like a picture but breaks off before its end.
    WritePicture(3, small.substr(0, small.size() / 2));
    WritePicture(4, "not a picture");
    Launch();
    OpenRoom();
    TapNode(std::string(kPanel) + "Tabs/TabNone/RoomSelectButton");
    Step(20);
    const auto& strip = dressup::BodyzRoom::instance->images;
    struct Case {
        int slot;
        bool shown;
        engine::Vec2 frame;  // the doll's box in picture pixels
    };
    for (const Case& c : {Case{1, true, {540, 960}}, Case{2, true, {60, 120}}, Case{3, false, {}}, Case{4, false, {}}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const auto& shown = strip[static_cast<std::size_t>(c.slot - 1)]->GetSprite();
        EXPECT_EQ(shown->Name() != "lock", c.shown);
        const int bodies = Bodies();
        TapLook(c.slot);
        Step();
        ASSERT_EQ(Bodies(), bodies + (c.shown ? 1 : 0));
        if (!c.shown) continue;
        RoomItem* body = LastBody();
        // The collider stands 10 pixels inside each edge, at 100 pixels to a unit. Slot 1 gives
        // (540 - 20) / 100 = 5.2 by 9.4, and slot 2 gives (60 - 20) / 100 = 0.4 by 1.0.
        EXPECT_FLOAT_EQ(body->Collider()->size.x, (c.frame.x - 20) / 100);
        EXPECT_FLOAT_EQ(body->Collider()->size.y, (c.frame.y - 20) / 100);
        Tap(EmptyFloor());
        Step();
        // Slot 2's block: x from 100, y from 200 - 170 = 30 up from the lower edge.
        const engine::Vec2 centre = c.slot == 1 ? engine::Vec2{2.7f, 4.8f} : engine::Vec2{1.3f, 0.9f};
        EXPECT_NEAR(body->Collider()->center.x, centre.x, 1e-4f);
        EXPECT_NEAR(body->Collider()->center.y, centre.y, 1e-4f);
    }
}

}  // namespace
