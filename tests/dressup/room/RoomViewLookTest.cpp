#include <gtest/gtest.h>

#include <string>

#include "dressup/room/BodyzRoom.h"
#include "dressup/room/RoomEditFixture.h"
#include "support/LookScreens.h"
#include "support/ScreenProblems.h"

namespace dressuptest {
namespace {

using engine::SystemLanguage;

constexpr const char* kPanel = "ViewCanvas/Views/RoomView/RoomCanvas/RoomPanel/";

// The room with a saved look in each language on a phone and a tablet: the strip showing the
// look, the doll just placed with her frame, and the doll standing in the room on her own.
class RoomViewLookTest : public RoomEditFixture {
protected:
    void LookAt(SystemLanguage language, const std::string& tag) {
        for (const auto& shown : testsupport::kLookScreens) {
            SCOPED_TRACE(tag + " " + shown.name);
            screenWidth = shown.width;
            screenHeight = shown.height;
            Launch(language);
            for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
            ASSERT_TRUE(dressup::PlayerManager::isAppear);
            Step(150);
            TapNode("ViewCanvas/Views/StartView/StartContent/dressUpBtn");
            Step(60);
            TapNode("SaveButton");
            Step(60);
            TapNode("DressupBackButton");
            Step(60);
            TapNode("ViewCanvas/Views/StartView/StartContent/roomButton");
            Step(60);
            TapNode(std::string(kPanel) + "Tabs/TabNone/RoomSelectButton");
            Step(20);
            const std::string suffix = "_" + tag + "_" + shown.name + ".png";
            EXPECT_NE(dressup::BodyzRoom::instance->images[0]->GetSprite()->Name(), "lock");
            Look("room_looks_strip" + suffix);

            TapNode(std::string(kPanel) + "Pages/PageNone/Content/1");
            Step(10);
            Look("room_looks_placed" + suffix);
            Tap(EmptyFloor());
            Step(10);
            Look("room_looks_standing" + suffix);
        }
    }
};

TEST_F(RoomViewLookTest, English) { LookAt(SystemLanguage::English, "en"); }
TEST_F(RoomViewLookTest, SimplifiedChinese) { LookAt(SystemLanguage::ChineseSimplified, "zh-Hans"); }
TEST_F(RoomViewLookTest, TraditionalChinese) { LookAt(SystemLanguage::ChineseTraditional, "zh-Hant"); }

}  // namespace
}  // namespace dressuptest
