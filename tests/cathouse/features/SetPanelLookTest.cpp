#include <gtest/gtest.h>

#include <string>

#include "cathouse/CatHouseSceneFixture.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using engine::SystemLanguage;

constexpr const char* kPanel = "PUX_GameManager/SetPanel/";

// The settings as a player sees them, in each language on a phone and a tablet: the panel with
// music off and scientific numbers, then the language box over it. The pictures are kept.
class SetPanelLookTest : public CatHouseSceneFixture {};

TEST_F(SetPanelLookTest, ThePanelAndTheLanguageBoxInEveryLanguageOnAPhoneAndATablet) {
    const std::pair<SystemLanguage, const char*> languages[] = {
        {SystemLanguage::English, "en"}, {SystemLanguage::ChineseSimplified, "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "zh-Hant"}};
    const std::pair<int, int> screens[] = {{540, 960}, {768, 1024}};
    for (const auto& [language, tag] : languages) {
        for (const auto& [width, height] : screens) {
            const std::string name = std::string(tag) + "-" + std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(name);
            deviceLanguage = language;
            engine::PlayerPrefs::SetInt("Audio", 1);
            engine::PlayerPrefs::SetInt("PUX_Notation", 1);
            GoToCatHouse(30, width, height);
            Click("PUX_GameManager/MainPanel/UI/Menu/BG/LeftButton");
            Step(20);
            Click("PUX_GameManager/MainPanel/UI/Menu/BG/Image/SetButton");
            Step(40);
            Look("cathouse-settings-" + name + ".png");

            // The language box, opened as its entry would open it.
            Find(std::string(kPanel) + "Lang")->SetActive(true);
            Step(2);
            Look("cathouse-settings-language-" + name + ".png");
            Quit();
        }
    }
}

}  // namespace
}  // namespace cathousetest
