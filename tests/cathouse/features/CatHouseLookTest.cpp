#include <gtest/gtest.h>

#include <string>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using engine::SystemLanguage;

// The cat house as a player sees it, in each language and on a phone and a tablet: a full board
// of cats from level 1 to 50, and the store's two tabs. The pictures are kept for a look.
class CatHouseLookTest : public CatHouseSceneFixture {};

TEST_F(CatHouseLookTest, AFullBoardAndTheStoreInEveryLanguageOnAPhoneAndATablet) {
    const std::pair<SystemLanguage, const char*> languages[] = {
        {SystemLanguage::English, "en"}, {SystemLanguage::ChineseSimplified, "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "zh-Hant"}};
    const std::pair<int, int> screens[] = {{540, 960}, {768, 1024}};
    const int levels[12] = {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 49, 50};
    for (const auto& [language, tag] : languages) {
        for (const auto& [width, height] : screens) {
            const std::string name = std::string(tag) + "-" + std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(name);
            // The launch sets the device's language from the fixture's choice.
            deviceLanguage = language;
            engine::PlayerPrefs::SetInt("PUX_LV", 9);
            engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 20);
            for (int i = 0; i < 12; ++i) engine::PlayerPrefs::SetInt("PUX_BallLv" + std::to_string(i), levels[i]);
            GoToCatHouse(30, width, height);

            auto& board = *PUX_Cat::PUX_ItemManger::_instance;
            ASSERT_EQ(board.ActiveList.size(), 12u);
            for (auto& item : board.ActiveList) {
                EXPECT_TRUE(item->ball->GetSprite()) << item->record.lv;
                EXPECT_EQ(item->lvText->GetText(), std::to_string(item->record.lv));
            }
            // Every cell lies inside the screen, between the top buttons and the make button.
            for (int i = 0; i < 12; ++i) {
                const engine::Vec2 centre = ScreenCentreOf(board.cells[static_cast<std::size_t>(i)]->Path());
                EXPECT_GT(centre.x, 0);
                EXPECT_LT(centre.x, width);
                EXPECT_GT(centre.y, ScreenCentreOf("PUX_GameManager/MainPanel/UI/DownButtonList/MakeButton").y);
                EXPECT_LT(centre.y, ScreenCentreOf("PUX_GameManager/MainPanel/UI/RightButtonList/Turn").y);
            }
            Look("cathouse-board-" + name + ".png");

            Click("PUX_GameManager/MainPanel/UI/DownButtonList/StoreButton");
            Step(30);
            EXPECT_FALSE(TextOf("PUX_GameManager/StorePanel/BG/titleImg/Text").empty());
            Look("cathouse-store-" + name + ".png");

            Click("PUX_GameManager/StorePanel/BG/privilegeButton");
            Step(10);
            EXPECT_TRUE(Find("PUX_GameManager/StorePanel/BG/privilegeView")->ActiveInHierarchy());
            Look("cathouse-privileges-" + name + ".png");
            Quit();
        }
    }
}

}  // namespace
}  // namespace cathousetest
