#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cathouse/features/RewardPanelFixture.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_PanelType;

// The gallery on the page of the best cat, and that cat's card, as a player sees them in each
// language on a phone and a tablet; the pictures are kept for a look.
class SkinLookTest : public RewardPanelFixture {};

TEST_F(SkinLookTest, TheGalleryAndACardInEveryLanguageOnAPhoneAndATablet) {
    const std::pair<engine::SystemLanguage, const char*> languages[] = {
        {engine::SystemLanguage::English, "en"}, {engine::SystemLanguage::ChineseSimplified, "zh-Hans"},
        {engine::SystemLanguage::ChineseTraditional, "zh-Hant"}};
    const std::pair<int, int> screens[] = {{540, 960}, {768, 1024}};
    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 44);
    engine::PlayerPrefs::SetInt("PUX_SelectBall", 44);
    const std::string gallery = "PUX_GameManager/SkinPanel/BG/";
    for (const auto& [language, tag] : languages) {
        deviceLanguage = language;
        for (const auto& [width, height] : screens) {
            const std::string size = std::string(tag) + "-" + std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(size);
            Enter(30, width, height);
            Click("PUX_GameManager/MainPanel/UI/DownButtonList/SkinButton");
            Step(60);
            ASSERT_EQ(Stack().back(), PUX_PanelType::Skin);
            EXPECT_EQ(TextOf(gallery + "Scroll View/list/pageTxt"), "15/17");
            Look("skins-" + size + ".png");
            Click(gallery + "Scroll View/Viewport/Content/skinItem44/skinItem");
            Step(40);
            ASSERT_EQ(Stack().back(), PUX_PanelType::PropertiesCatPanel);
            Look("card-" + size + ".png");
        }
    }
}

}  // namespace
}  // namespace cathousetest
