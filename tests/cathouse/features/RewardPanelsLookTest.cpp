/*
 * Takes sixty pictures of the cat house's reward panels: ten shots in each of three device
 * languages on each of two screen sizes. Each entry of a table pairs a picture name with a
 * function that brings one panel up and returns the path of a text in it. For every language and
 * screen the game is entered once, and the shots then run in table order: open, let frames pass,
 * check the text, take the picture, close all. They share that one running game, so the first shot
 * relies on the panel already up at entry, and the later ones on CloseAll having cleared the way
 * to the main panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cathouse/core/EventCenter.h"
#include "cathouse/features/RewardPanelFixture.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using engine::SystemLanguage;
using PUX_Cat::PUX_PanelType;

// Every reward panel as a player sees it, in each language on a phone and a tablet. The pictures
// are kept for a look; the checks are that each panel opened with its texts filled in.
class RewardPanelsLookTest : public RewardPanelFixture {
protected:
    struct Shot {
        const char* name;
        // Opens the panel; answers the path of a text that must not be empty.
        std::function<std::string()> open;
    };

    static bool PrizeShown() {
        engine::Node* prize = engine::SceneManager::Find("FrontCanvas/TurnRewardPanel");
        return prize != nullptr && prize->ActiveSelf();
    }

    // Dismisses the wheel's prize and closes every dialog, as the player would.
    void CloseAll() {
        if (PrizeShown()) {
            Click("FrontCanvas/TurnRewardPanel/panel/getRewardBtn");
            Step(20);
        }
        // The bottom entry, the main panel, has to stay. The stack is read again only after 40
        // frames, once the last step back has had time to play out.
        while (Stack().size() > 1) {
            PUX_Cat::PanelController::Instance().BackFunction();
            Step(40);
        }
    }
};

TEST_F(RewardPanelsLookTest, EveryRewardPanelInEveryLanguageOnAPhoneAndATablet) {
    const std::pair<SystemLanguage, const char*> languages[] = {
        {SystemLanguage::English, "en"}, {SystemLanguage::ChineseSimplified, "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "zh-Hant"}};
    const std::pair<int, int> screens[] = {{540, 960}, {768, 1024}};
    const Shot shots[] = {
        {"offline",
         [] { return std::string("PUX_GameManager/OfflinePanel/BG/tipTxt"); }},
        {"speed",
         [this] {
             // Leaves 300 seconds of boost running, so the panel is pictured with time on it
             // instead of zero.
             Game().SetSpeedTime(300);
             Click("PUX_GameManager/MainPanel/UI/DownButtonList/MakeSpeed");
             return std::string("PUX_GameManager/SpeedDoublePanel/BG/Text (1)");
         }},
        {"levelup",
         [] {
             Game().SetLv(2);
             return std::string("PUX_GameManager/LvUpRawardPanel/BG/function");
         }},
        {"newcat",
         [] {
             // One above the current best is a new best on every pass, whatever level the passes
             // before it reached.
             Game().SetCubeMaxLv(Game().CubeMaxLv() + 1);
             return std::string("PUX_GameManager/NewCubeRawardPanel/BG/lvname");
         }},
        {"wheel",
         [this] {
             Game().SetTurnLimit(2);
             Click("PUX_GameManager/MainPanel/UI/RightButtonList/Turn");
             Step(90);
             return std::string("PUX_GameManager/TurnPanel/BG/Time");
         }},
        {"prize",
         [this] {
             Click("PUX_GameManager/MainPanel/UI/RightButtonList/Turn");
             Step(30);
             Game().SetDiamond(5);
             Click("PUX_GameManager/TurnPanel/BG/GetButton");
             // The wheel spins until it shows its prize.
             for (int i = 0; i < 300 && !PrizeShown(); ++i) Step();
             // The loop also ends after 300 frames without a prize, and this tells the two endings
             // apart. ASSERT_TRUE would not compile here, because the lambda returns a string.
             EXPECT_TRUE(PrizeShown());
             return std::string("FrontCanvas/TurnRewardPanel/panel/reward");
         }},
        {"odds",
         [this] {
             Click("PUX_GameManager/MainPanel/UI/RightButtonList/Turn");
             Step(30);
             Click("PUX_GameManager/TurnPanel/BG/details");
             return std::string("PUX_GameManager/TurnPanel/ProbabilityPanel/Text");
         }},
        {"airdrop",
         [] {
             PUX_Cat::PanelController::Instance().GotoPanel(PUX_PanelType::AirDrop);
             return std::string("PUX_GameManager/AirDropPanel/BG/des");
         }},
        {"highair",
         [] {
             PUX_Cat::PanelController::Instance().GotoPanel(PUX_PanelType::HighAir);
             return std::string("PUX_GameManager/HighAirDropPanel/BG/titleTxt");
         }},
        {"upgrade",
         [] {
             PUX_Cat::EventCenter::Broadcast<PUX_Cat::PUX_Item*>(PUX_Cat::EventType::OnCompound,
                                                                 Board().ActiveList.back().Get());
             return std::string("PUX_GameManager/CompoundPanel/BG/NextImage/Text");
         }},
    };
    // Puts a cat of level 3 on the first cell, so that ActiveList has a last entry for the upgrade
    // shot to broadcast.
    engine::PlayerPrefs::SetInt("PUX_BallLv0", 3);
    for (const auto& [lang, tag] : languages) {
        deviceLanguage = lang;
        for (const auto& [width, height] : screens) {
            // Three hours away: the offline panel greets the player first.
            SeenSecondsAgo(3 * 3600);
            Enter(30, width, height);
            for (const Shot& shot : shots) {
                // The prize in English on the phone becomes prize-en-540x960, which names both the
                // failure trace and the picture.
                const std::string name = std::string(shot.name) + "-" + tag + "-" + std::to_string(width) + "x" +
                                         std::to_string(height);
                SCOPED_TRACE(name);
                const std::string text = shot.open();
                Step(40);
                EXPECT_NE(TextOf(text), "");
                Look("cathouse-reward-" + name + ".png");
                CloseAll();
            }
            Quit();
        }
    }
}

}  // namespace
}  // namespace cathousetest
