#include <gtest/gtest.h>

#include <string>

#include "app/loading/TextManager.h"
#include "app/views/PopWindow.h"
#include "app/views/ViewMamager.h"
#include "dressup/room/RoomEditFixture.h"
#include "dressup/wardrobe/ButtonSpriteChange.h"
#include "platform/io/Files.h"

namespace {

using dressup::RoomItem;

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
        ASSERT_TRUE(engine::Files::Exists("BodyPng/BodyPng1.jpg"));
        TapNode("DressupBackButton");
        Step(60);
        TapNode("ViewCanvas/Views/StartView/StartContent/roomButton");
        Step(60);
        // Folded away, the panel opens again for a tab.
        TapNode(std::string(kPanel) + "postonRoom");
        Step(20);
        ASSERT_FALSE(dressup::ButtonSpriteChange::FindWithTag("postonRoom")->State);
        TapNode(std::string(kPanel) + "Tabs/TabNone/RoomSelectButton");
        Step(20);
        EXPECT_TRUE(dressup::ButtonSpriteChange::FindWithTag("postonRoom")->State);
    }
    static int Bodies() {
        int bodies = 0;
        for (RoomItem* item : Items()) bodies += item->isBody ? 1 : 0;
        return bodies;
    }
    void TapLook(int n) { TapNode(std::string(kPanel) + "Pages/PageNone/Content/" + std::to_string(n)); }
};

TEST_F(RoomLooksTest, ASavedLookIsPlacedUpToThreeTimesAndAnEmptySlotDoesNothing) {
    SaveALookAndOpenTheStrip();
    auto& data = dressup::DataManager::Instance();
    ASSERT_EQ(Bodies(), 0);

    TapLook(2);
    EXPECT_EQ(Bodies(), 0) << "an empty look slot places nothing";

    for (int placed = 1; placed <= 3; ++placed) {
        const int top = data.LayerMaxIndex;
        TapLook(1);
        Step();
        ASSERT_EQ(Bodies(), placed);
        RoomItem* body = nullptr;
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

}  // namespace
