/*
 * Checks the double-speed boost: how it is bought with diamonds or a video, how it runs down and
 * how it is kept on disk. The remaining seconds and the speed are read from the game data, while
 * the panel's slider and clock text must follow them. Time here is counted in frames, 60 to the
 * second, so Step(60) spends one second of boost. The wall clock is moved separately, and only
 * between visits, to show that time away costs nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cathouse/features/RewardPanelFixture.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/features/SpeedDoubelPanel.h"
#include "platform/io/PlayerPrefs.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_PanelType;

constexpr const char* kPanel = "PUX_GameManager/SpeedDoublePanel/BG/";

class SpeedDoubelPanelTest : public RewardPanelFixture {
protected:
    void Open() {
        Click("PUX_GameManager/MainPanel/UI/DownButtonList/MakeSpeed");
        Step(30);
        ASSERT_EQ(Stack().back(), PUX_PanelType::SpeedDouble);
    }
    static float Slider() {
        return Find(std::string(kPanel) + "Slider")->GetComponent<engine::Slider>()->Value();
    }
};

TEST_F(SpeedDoubelPanelTest, DiamondsBuyStackingBoostsThatRunOnlyWhileTheSceneRunsAndSurviveARestart) {
    Enter();
    Open();
    // A boost costs 3 diamonds, so 2 bring only a tip. The 9 set next buy exactly three boosts of
    // 150 seconds, which add up to 450.
    Game().SetDiamond(2);
    Click(std::string(kPanel) + "GetButton");
    EXPECT_EQ(tips, std::vector<std::string>{Text(6009)});
    EXPECT_EQ(Game().SpeedTime(), 0);
    EXPECT_EQ(Game().Speed(), 1);

    Game().SetDiamond(9);
    for (int i = 0; i < 3; ++i) Click(std::string(kPanel) + "GetButton");
    EXPECT_EQ(Game().Diamond(), 0);
    EXPECT_EQ(tips.back(), Text(6018));
    EXPECT_EQ(Game().Speed(), 2);
    EXPECT_NEAR(Game().SpeedTime(), 450, 0.1);
    EXPECT_EQ(Stack().back(), PUX_PanelType::SpeedDouble);
    Step(60);
    EXPECT_NEAR(Game().SpeedTime(), 449, 0.1);
    // 449 seconds are 7 minutes and 29 seconds. The slider is full at 1800 seconds, hence the
    // division in the next check.
    EXPECT_EQ(TextOf(std::string(kPanel) + "Slider/TimeText"), "07:29");
    EXPECT_NEAR(Slider(), 449.0f / 1800, 0.001);

    // A day away spends none of it; the next visit runs the boost on.
    const float left = Game().SpeedTime();
    Quit();
    clock->Advance(std::chrono::hours(24));
    Enter();
    EXPECT_NEAR(Game().SpeedTime(), left, 1);
    EXPECT_EQ(Game().Speed(), 2);

    // The last frames run it out: the speed goes back to 1.
    Game().SetSpeedTime(0.5f);
    // Half a second is 30 frames, so 40 carry the boost past its end. The last frame may take it
    // slightly below zero, which is why the check is not for equality.
    Step(40);
    EXPECT_LE(Game().SpeedTime(), 0);
    EXPECT_EQ(Game().Speed(), 1);
    EXPECT_EQ(TextOf(std::string(kPanel) + "Slider/TimeText"), "00:00");
    Step(60);
    EXPECT_EQ(Game().Speed(), 1);
}

TEST_F(SpeedDoubelPanelTest, AWatchedVideoAddsABoostAndASkippedOneAddsNothing) {
    Enter();
    Open();
    Click(std::string(kPanel) + "AdsGetButton");
    SkipVideo();
    EXPECT_EQ(Game().SpeedTime(), 0);
    Click(std::string(kPanel) + "AdsGetButton");
    WatchVideo();
    EXPECT_NEAR(Game().SpeedTime(), 150, 1.5);
    EXPECT_EQ(Game().Speed(), 2);
    // A single tip in the list covers both videos: the skipped one must not have announced a
    // boost.
    EXPECT_EQ(tips, std::vector<std::string>{Text(6018)});
    EXPECT_EQ(Stack().back(), PUX_PanelType::SpeedDouble);
}

TEST_F(SpeedDoubelPanelTest, TheRunningBoostGoesToDiskAboutOnceASecondAndExactlyWhenTheGameStops) {
    Enter();
    Open();
    Game().SetDiamond(3);
    Click(std::string(kPanel) + "GetButton");
    ASSERT_NEAR(Game().SpeedTime(), 150, 0.1);
    std::map<std::string, int> writes;
    // Disconnects on every way out, including an ASSERT that returns early. The callback refers to
    // `writes`, which is declared first and therefore destroyed after this object.
    struct Watch {
        engine::Connection connection;
        ~Watch() { engine::PlayerPrefs::Written().Disconnect(connection); }
    } watch{engine::PlayerPrefs::Written().Connect([&](std::string_view key) { ++writes[std::string(key)]; })};
    // If the key were missing, -1 would come back and fail the comparison with the time left.
    const auto stored = [] { return engine::PlayerPrefs::GetFloat("PUX_SpeedTime", -1); };
    float mostBehind = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // What a kill at this frame would leave: never less than is left, at most a second more.
        mostBehind = std::max(mostBehind, stored() - Game().SpeedTime());
        ASSERT_GE(stored(), Game().SpeedTime());
    }
    EXPECT_NEAR(Game().SpeedTime(), 148, 0.1);
    // One second between stores plus the single frame in which the store falls due.
    EXPECT_LE(mostBehind, 1.0f + 1.0f / 60);
    EXPECT_GE(writes["PUX_SpeedTime"], 1);
    EXPECT_LE(writes["PUX_SpeedTime"], 2) << "two seconds of boost, two stores";
    EXPECT_EQ(writes["PUX_Speed"], 0) << "the speed stays 2 and is not stored again";

    // Pausing, losing focus, quitting and leaving for the dress-up game each store it exactly.
    Step(20);
    App().NotifyPause(true);
    EXPECT_EQ(stored(), Game().SpeedTime());
    App().NotifyPause(false);
    Step(20);
    App().NotifyFocus(false);
    EXPECT_EQ(stored(), Game().SpeedTime());
    App().NotifyFocus(true);
    Step(20);
    // Read before Quit, because afterwards only the stored value is left to compare with.
    const float left = Game().SpeedTime();
    Quit();
    EXPECT_EQ(stored(), left);
    Enter();
    Step(20);
    const float leaving = Game().SpeedTime();
    // What the home button does.
    PUX_Cat::PUX_GameManager::_instance->LoadScene("Start");
    ASSERT_TRUE(PUX_Cat::PUX_DataManager::OnClose);
    // No frame runs between reading `leaving` and this check, so the two must be equal without
    // tolerance.
    EXPECT_EQ(stored(), leaving);
}

}  // namespace
}  // namespace cathousetest
