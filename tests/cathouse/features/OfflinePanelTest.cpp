#include <gtest/gtest.h>

#include "cathouse/core/PUX_Extension.h"
#include "cathouse/features/RewardPanelFixture.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

constexpr const char* kPanel = "PUX_GameManager/OfflinePanel/BG/";
constexpr int kThreeHours = 3 * 3600;

// Two level-1 cats earn 2 coins a second each while the player is away. The live income is
// switched off (earnings factor 0), so only the offline panel moves the coins.
class OfflinePanelTest : public RewardPanelFixture {
protected:
    void EnterWithTwoCats() {
        Enter();
        ASSERT_TRUE(Board().CreateItem(1));
        ASSERT_TRUE(Board().CreateItem(1));
        Game().SetEarnings(0);
        Step(70);  // the first record, a second after the panel was made, has run by now
    }
    static engine::BigInteger Coins() { return Game().Coin(); }
};

TEST_F(OfflinePanelTest, ThreeHoursAwayPayOnceOnClosingFourTimesForDiamondsAndThreeTimesForAVideo) {
    EnterWithTwoCats();
    EXPECT_EQ(Game().OfflineSecEarning(), engine::BigInteger(4));
    const engine::BigInteger reward = 4 * kThreeHours;

    AwayFor(kThreeHours);
    ASSERT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Offline}));
    EXPECT_EQ(TextOf(std::string(kPanel) + "icon/Text"), "43.20K");
    EXPECT_EQ(TextOf(std::string(kPanel) + "GetButton/Text"), "（ Earningsx2 ）");
    EXPECT_EQ(TextOf(std::string(kPanel) + "AdsGetButton/Image/Text"), "Earningsx3");
    engine::BigInteger before = Coins();
    Click(std::string(kPanel) + "Close");
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});

    // Nine diamonds are one short: a toast, and the panel stays.
    Game().SetDiamond(9);
    AwayFor(kThreeHours);
    before = Coins();
    Click(std::string(kPanel) + "GetButton");
    EXPECT_EQ(tips, std::vector<std::string>{Text(6009)});
    EXPECT_EQ(Game().Diamond(), 9);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Stack().back(), PUX_PanelType::Offline);
    Game().SetDiamond(10);
    Click(std::string(kPanel) + "GetButton");
    EXPECT_EQ(Coins(), before + reward);  // the rest once the coins have flown in
    Step(120);
    EXPECT_EQ(Game().Diamond(), 0);
    EXPECT_EQ(Coins(), before + reward * 4);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});

    // A video: closing at once pays one, the end of the video two more.
    AwayFor(kThreeHours);
    before = Coins();
    Click(std::string(kPanel) + "AdsGetButton");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_EQ(Coins(), before + reward);
    WatchVideo();
    Step(120);
    EXPECT_EQ(Coins(), before + reward * 3);

    // A video closed before its end pays only what closing the panel paid.
    AwayFor(kThreeHours);
    before = Coins();
    Click(std::string(kPanel) + "AdsGetButton");
    SkipVideo();
    Step(400);
    EXPECT_EQ(Coins(), before + reward);
}

TEST_F(OfflinePanelTest, AClockMovedBackPaysNothingAndOneMovedFarForwardPaysEightHoursOnce) {
    EnterWithTwoCats();
    const engine::BigInteger start = Coins();
    AwayFor(-kThreeHours);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_EQ(Coins(), start);

    AwayFor(30 * 3600);
    ASSERT_EQ(Stack().back(), PUX_PanelType::Offline);
    EXPECT_EQ(PUX_Cat::PUX_DataManager::Instance().ExitTime, 28800);
    Click(std::string(kPanel) + "Close");
    EXPECT_EQ(Coins(), start + 4 * 28800);
    // Coming straight back: the same absence is not offered again.
    AwayFor(1);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_EQ(Coins(), start + 4 * 28800);
}

TEST_F(OfflinePanelTest, WithNoVideoTheTipShowsAndThePanelStaysOpen) {
    adsMode = engine::AdsMode::Never;
    EnterWithTwoCats();
    AwayFor(kThreeHours);
    const engine::BigInteger before = Coins();
    Click(std::string(kPanel) + "AdsGetButton");
    EXPECT_EQ(tips, std::vector<std::string>{Text(2056)});
    EXPECT_EQ(Stack().back(), PUX_PanelType::Offline);
    EXPECT_EQ(Coins(), before);
}

}  // namespace
}  // namespace cathousetest
