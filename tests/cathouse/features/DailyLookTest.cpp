/*
 * Takes pictures of the daily panels in three languages on two screen sizes. Each of the six
 * rounds stores a player's progress, starts the cat house on it, opens the panels one after
 * another, saves a picture of each and quits. The preferences must be written before GoToCatHouse,
 * since the scene reads them as it starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "cathouse/features/DailyFixture.h"
#include "platform/io/PlayerPrefs.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_PanelType;

// The daily panels as a player sees them, in each language on a phone and a tablet. The pictures
// are kept for a look.
class DailyLookTest : public DailyFixture {};

TEST_F(DailyLookTest, EveryDailyPanelInEveryLanguageOnAPhoneAndATablet) {
    // The first value is what the language preference holds, the second goes into the picture's
    // name.
    const std::pair<const char*, const char*> languages[] = {{"language_English", "en"},
                                                             {"language_Chinese", "zh-Hans"},
                                                             {"language_ChineseTraditional", "zh-Hant"}};
    const std::pair<int, int> screens[] = {{540, 960}, {768, 1024}};
    const std::pair<PUX_PanelType, const char*> panels[] = {{PUX_PanelType::Energy, "energy"},
                                                            {PUX_PanelType::FreeCoin, "freecoin"},
                                                            {PUX_PanelType::Signin, "signin"},
                                                            {PUX_PanelType::Task, "tasks"}};
    for (const auto& [language, tag] : languages) {
        for (const auto& [width, height] : screens) {
            const std::string name = std::string(tag) + "-" + std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(name);
            // Written again in each round, because the sign-in at the end of the round before
            // changed part of it.
            engine::PlayerPrefs::SetString("PUX_Language", language);
            engine::PlayerPrefs::SetInt("PUX_Power", 3);
            engine::PlayerPrefs::SetInt("PUX_SigninIndex", 3);
            // The day before the test clock's date, so today's sign-in is still open.
            engine::PlayerPrefs::SetString("PUX_LastSignin", "02/28/2026 09:00:00");
            // Today's tasks half done and one ready; an achievement ready and one claimed.
            engine::PlayerPrefs::SetString("PUX_LoginTime", "03/01/2026 08:00:00");
            engine::PlayerPrefs::SetInt("PUX_AchieveLv10001", 23);
            engine::PlayerPrefs::SetInt("PUX_AchieveLv10002", 3);
            engine::PlayerPrefs::SetInt("PUX_AchieveLv2", 1);
            engine::PlayerPrefs::SetInt("PUX_AchieveLv3", 1);
            engine::PlayerPrefs::SetInt("PUX_AchieveItem2", 1);
            GoToCatHouse(30, width, height);
            // Set after the start, as it goes to the running game's data. The free-coin panel
            // offers half an hour of it: 123456 * 1800 = 222220800 coins.
            Game().SetOfflineSecEarning(engine::BigInteger(123456));
            for (const auto& [type, panel] : panels) {
                Open(type);
                Look("cathouse-" + std::string(panel) + "-" + name + ".png");
                PUX_Cat::PanelController::Instance().BackFunction();
                // Lets the panel finish closing, so it does not show in the next picture.
                Step(40);
            }
            Open(PUX_PanelType::Task);
            // Switches the open task panel to its achievements.
            Click("PUX_GameManager/TaskPanel/BG/privilegeButton");
            Look("cathouse-achievements-" + name + ".png");
            PUX_Cat::PanelController::Instance().BackFunction();
            Step(40);
            // A claimed day, the next shown for tomorrow.
            Open(PUX_PanelType::Signin);
            Click("PUX_GameManager/SigninPanel/BG/Button/Signin");
            Look("cathouse-signed-" + name + ".png");
            // Ends the game, so the next round starts from the newly stored values.
            Quit();
        }
    }
}

}  // namespace
}  // namespace cathousetest
