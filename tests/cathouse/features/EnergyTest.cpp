/*
 * Tests how energy runs out, refills and is bought. One point comes back per 900 seconds up to a
 * cap of 10, and EnergyJudge holds the seconds left for the running point in surPlusTime. While
 * the game runs, frames count that time down; for time away, the stored end time and time left are
 * set against the wall clock when focus returns or the game starts. The energy panel adds points
 * for diamonds or a video and may pass the cap. The last test covers the free-coin panel, which
 * also pays for a watched video.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cathouse/features/DailyFixture.h"
#include "cathouse/features/EnergyJudge.h"
#include "platform/io/PlayerPrefs.h"

namespace cathousetest {
namespace {

using PUX_Cat::EnergyJudge;
using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

class EnergyTest : public DailyFixture {
protected:
    static constexpr const char* kPanel = "PUX_GameManager/EnergyPanel/BG/";
    static constexpr const char* kCount = "PUX_GameManager/MainPanel/UI/Power/PowerText";
    static constexpr const char* kTime = "PUX_GameManager/MainPanel/UI/Power/PowerTimeText";

    // Dereferenced without a check, so call it after Enter has built the scene.
    static EnergyJudge& Judge() { return *EnergyJudge::Instance(); }
    // Runs the scene for `seconds` of game time in whole-second frames.
    void RunSeconds(int seconds) { App().RunFrames(seconds, 1.0f); }
};

TEST_F(EnergyTest, TimeAwayRefillsOnePointPerPeriodNeverPastTheCapNorBelowZero) {
    struct Case {
        const char* what;
        int power;
        std::optional<long long> away;  // null: no end time stored
        int left;
        int expectedPower;
        int expectedLeft;
    };
    // With 1000 seconds away and 200 left, 200 complete a point and the other 800 leave 900 - 800
    // = 100. With 50 left, 50 and then 900 complete two points, and the last 50 leave 850. At the
    // cap the time left goes back to a full 900.
    const Case cases[] = {
        {"full stays full", 10, 3 * 3600, 200, 10, 900},
        {"one period and the rest short of the running point", 3, 1000, 200, 4, 100},
        {"the running point completes too", 3, 1000, 50, 5, 850},
        {"a night away fills to the cap", 0, 9 * 3600, 300, 10, 900},
        {"a clock moved back gives nothing", 3, -5000, 200, 3, 200},
        {"no end time counts as no time away", 3, std::nullopt, 200, 3, 200},
        {"a damaged time left is a whole point", 3, 100, 0, 3, 800},
        {"a damaged negative stock reads as empty", -4, 0, 600, 0, 600},
    };
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Focus is lost first and the values are written afterwards, so that the regained focus
        // reads these and not what the running game stored.
        App().NotifyFocus(false);
        Game().SetPower(c.power);
        engine::PlayerPrefs::DeleteKey(EnergyJudge::kEndGameTime);
        engine::PlayerPrefs::DeleteKey(EnergyJudge::kEndGameUnixTime);
        // A negative time away puts the stored end in the future, as if the clock had been set
        // back.
        if (c.away)
            engine::PlayerPrefs::SetString(EnergyJudge::kEndGameUnixTime,
                                           std::to_string(engine::WallClock::UnixSeconds() - *c.away));
        engine::PlayerPrefs::SetInt(EnergyJudge::kExitGameEnergyTime, c.left);
        App().NotifyFocus(true);
        EXPECT_EQ(Game().Power(), c.expectedPower);
        EXPECT_EQ(Judge().surPlusTime, c.expectedLeft);
    }
}

TEST_F(EnergyTest, SpentEnergyComesBackWhileTheGameIsOffAndATimeZoneChangeGivesNothing) {
    Enter();
    EXPECT_EQ(Game().Power(), 10);
    EXPECT_EQ(TextOf(kCount), "10");
    EXPECT_FALSE(Shown(kTime));
    // Longer than one period, so a timer that ran at the cap would show in the 15:00 below.
    RunSeconds(1000);  // full: nothing runs
    Game().SetPower(7);
    Step();
    EXPECT_EQ(TextOf(kCount), "7");
    EXPECT_TRUE(Shown(kTime));
    EXPECT_EQ(TextOf(kTime), "15:00");
    RunSeconds(100);
    // 900 - 100 = 800 seconds, shown as 13 minutes and 20 seconds.
    EXPECT_EQ(Judge().surPlusTime, 800);
    EXPECT_EQ(TextOf(kTime), "13:20");
    // What was stored at the last change still holds, as a start after a killed game reads it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(EnergyJudge::kExitGameEnergyTime, 0), 900);
    // Focus comes back without having been lost. The running 800 must stay and not be replaced by
    // the stored 900.
    App().NotifyFocus(true);
    EXPECT_EQ(Game().Power(), 7);
    EXPECT_EQ(Judge().surPlusTime, 800);
    Quit();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(EnergyJudge::kExitGameEnergyTime, 0), 800);

    // 1700 = 800 + 900: exactly two points, from 7 to 9, with a full period ahead again.
    clock->Advance(std::chrono::seconds(1700));
    Enter();
    EXPECT_EQ(Game().Power(), 9);
    EXPECT_EQ(Judge().surPlusTime, 900);
    Quit();

    // Moves local time by nine hours, enough to fill the stock if the time away were taken from
    // local time. The end time is kept in Unix seconds, which the offset does not touch.
    clock->SetUtcOffset(std::chrono::hours(9));
    Enter();
    EXPECT_EQ(Game().Power(), 9);
    EXPECT_EQ(Judge().surPlusTime, 900);
}

TEST_F(EnergyTest, TheRunningTimerRefillsToTheCapAndStopsThereAndBoughtPointsMayPassIt) {
    Enter();
    Game().SetPower(9);
    // One second short of the period, to pin the refill to the 900th second.
    RunSeconds(899);
    EXPECT_EQ(Game().Power(), 9);
    EXPECT_EQ(Judge().surPlusTime, 1);
    RunSeconds(1);
    EXPECT_EQ(Game().Power(), 10);
    EXPECT_EQ(TextOf(kCount), "10");
    EXPECT_FALSE(Shown(kTime));
    RunSeconds(2000);
    EXPECT_EQ(Game().Power(), 10);

    Game().SetPower(9);
    Game().SetDiamond(3);
    Open(PUX_PanelType::Energy);
    Click(std::string(kPanel) + "GetButton");
    // 9 + 4 = 13: a purchase is not cut to the cap.
    EXPECT_EQ(Game().Power(), 13);
    // More than a period above the cap, which neither adds a point nor takes the extra ones away.
    RunSeconds(1000);
    EXPECT_EQ(Game().Power(), 13);
}

TEST_F(EnergyTest, TheEnergyPanelSellsFourPointsForThreeDiamondsOnceAndRefusesWithTooFew) {
    Enter();
    Game().SetPower(0);
    Game().SetDiamond(2);
    Open(PUX_PanelType::Energy);
    EXPECT_EQ(TextOf(std::string(kPanel) + "titleImg/Text"), "Energy");
    EXPECT_EQ(TextOf(std::string(kPanel) + "icon/recoverTimeTxt/timeTxt"), "15:00");
    Click(std::string(kPanel) + "GetButton");
    // Compares the whole list, so a second toast would fail too.
    EXPECT_EQ(toasts, std::vector<std::string>{"Not enough diamonds"});
    EXPECT_EQ(Game().Power(), 0);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Energy}));

    Game().SetDiamond(5);
    Click(std::string(kPanel) + "GetButton");
    EXPECT_EQ(Game().Power(), 4);
    // 5 - 3 = 2: the refused attempt before cost nothing.
    EXPECT_EQ(Game().Diamond(), 2);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_FALSE(Interactable(std::string(kPanel) + "GetButton"));
}

TEST_F(EnergyTest, AWatchedVideoGivesFourPointsOnceAndNoVideoGivesATip) {
    Enter(engine::AdsMode::Never);
    Game().SetPower(1);
    Open(PUX_PanelType::Energy);
    Click(std::string(kPanel) + "AdsGetButton");
    EXPECT_EQ(toasts, std::vector<std::string>{"No video right now. Please try again later."});
    EXPECT_EQ(Game().Power(), 1);
    Quit();

    Enter(engine::AdsMode::Always);
    Game().SetPower(1);
    Open(PUX_PanelType::Energy);
    Click(std::string(kPanel) + "AdsGetButton");
    // The tap only starts the video; the four points come when it has run to its end.
    EXPECT_EQ(Game().Power(), 1);
    WatchVideo();
    EXPECT_EQ(Game().Power(), 5);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_FALSE(Interactable(std::string(kPanel) + "AdsGetButton"));
}

TEST_F(EnergyTest, FreeCoinsPayThirtyMinutesOfOfflineEarningsForAWatchedVideo) {
    const std::string panel = "PUX_GameManager/GetFreeCoinPanel/BG/";
    Enter();
    Game().SetOfflineSecEarning(engine::BigInteger(1000));
    const engine::BigInteger before = Game().Coin();
    Open(PUX_PanelType::FreeCoin);
    // 1000 coins a second for 30 minutes: 1000 * 1800 = 1800000.
    EXPECT_EQ(TextOf(panel + "Icon/Text"), "1.80M");
    Click(panel + "Close");
    EXPECT_EQ(Game().Coin(), before);

    Open(PUX_PanelType::FreeCoin);
    Click(panel + "GetRewardBtn");
    // The panel closes when the video starts, before the coins are paid.
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_EQ(Game().Coin(), before);
    WatchVideo();
    EXPECT_EQ(Game().Coin(), before + engine::BigInteger(1'800'000));
    Quit();

    Enter(engine::AdsMode::Never);
    Open(PUX_PanelType::FreeCoin);
    Click(panel + "GetRewardBtn");
    EXPECT_EQ(toasts.back(), "No video right now. Please try again later.");
    // Without a video the panel stays open, so the player can try again or close it.
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::FreeCoin}));
}

}  // namespace
}  // namespace cathousetest
