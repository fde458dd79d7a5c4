#include <gtest/gtest.h>

#include "cathouse/features/RewardPanelFixture.h"
#include "cathouse/features/SpeedDoubelPanel.h"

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
    EXPECT_EQ(tips, std::vector<std::string>{Text(6018)});
    EXPECT_EQ(Stack().back(), PUX_PanelType::SpeedDouble);
}

}  // namespace
}  // namespace cathousetest
