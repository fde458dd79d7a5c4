#include <gtest/gtest.h>

#include <string>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "support/LookScreens.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using engine::SystemLanguage;

// The first-run guide's three steps as a new player sees them, in each language on a phone and a
// tablet: the dialog, the finger and the skip over the veil. The pictures are kept for a look.
class GuideLookTest : public CatHouseSceneFixture {
protected:
    GuideLookTest() { firstVisit = true; }

    static std::string Cat(int cell) {
        return PUX_Cat::PUX_ItemManger::_instance->cells[static_cast<std::size_t>(cell)]->Path() + "/Item/Ball";
    }
};

TEST_F(GuideLookTest, EveryStepInEveryLanguageOnAPhoneAndATablet) {
    const std::pair<SystemLanguage, const char*> languages[] = {
        {SystemLanguage::English, "en"}, {SystemLanguage::ChineseSimplified, "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "zh-Hant"}};
    for (const auto& [language, tag] : languages) {
        for (const testsupport::LookScreen& screen : testsupport::kLookScreens) {
            const std::string name = std::string(tag) + "-" + screen.name;
            SCOPED_TRACE(name);
            engine::PlayerPrefs::DeleteAll();
            deviceLanguage = language;
            GoToCatHouse(30, screen.width, screen.height);
            // Long enough for the skip to show and the hole to settle.
            Step(200);
            ASSERT_NE(engine::SceneManager::Find("PUX_GameManager/Guide"), nullptr);
            Look("guide-buy-" + name + ".png");
            Click("PUX_GameManager/MainPanel/UI/DownButtonList/MakeButton/MakeImage");
            Step(40);
            Look("guide-merge-" + name + ".png");
            Drag(Cat(1), Cat(0));
            Step(40);
            Click("PUX_GameManager/NewCubeRawardPanel/BG/GetButton");
            Step(40);
            Look("guide-skins-" + name + ".png");
            Quit();
        }
    }
}

}  // namespace
}  // namespace cathousetest
