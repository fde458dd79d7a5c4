/*
 * Plays the prize wheel from the odds table to the payout. A roll from 1 to 100 is mapped to a
 * prize when the spin starts; the plate then turns to that prize's sector and a pop-up hands it
 * over. To test a chosen prize, the fixture searches for a random seed whose first roll gives it,
 * lets the spin run out and compares the game's counters with values noted before the click. The
 * video spins are tested along with the countdown that brings them back, both in play and after
 * time away.
 */
#include <gtest/gtest.h>

#include <map>

#include "cathouse/core/DateText.h"
#include "cathouse/features/Plate.h"
#include "cathouse/features/RewardPanelFixture.h"
#include "cathouse/features/SceneRandom.h"
#include "cathouse/features/TurnPanel.h"
#include "cathouse/features/TurnRewardPanel.h"
#include "cathouse/features/WheelClock.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_PanelType;
using PUX_Cat::TurnPanel;
using PUX_Cat::TurnType;
using Types = std::vector<PUX_PanelType>;

constexpr const char* kWheel = "PUX_GameManager/TurnPanel/BG/";
constexpr const char* kPrize = "FrontCanvas/TurnRewardPanel/panel/";

class TurnPanelTest : public RewardPanelFixture {
protected:
    void Open() {
        Click("PUX_GameManager/MainPanel/UI/RightButtonList/Turn");
        Step(30);
        ASSERT_EQ(Stack().back(), PUX_PanelType::Turn);
    }
    static TurnPanel& Wheel() { return *Find("PUX_GameManager/TurnPanel")->GetComponent<TurnPanel>(); }
    // Seeds the board's source so that the next spin rolls `prize`.
    static void Rig(TurnType prize) {
        // Tries seeds in turn until the first draw gives the wanted prize. The loop has no other
        // end, so the prize must own at least one of the rolls 1 to 100; TurnType::None would not
        // do.
        for (unsigned seed = 1;; ++seed) {
            Board().SeedRandom(seed);
            if (TurnPanel::PrizeFor(Board().Random(1, 100)) != prize) continue;
            // The trial draw has used up the first number, so the same seed is set again to make
            // the spin draw it. Nothing else may draw from the board between Rig and the click.
            Board().SeedRandom(seed);
            return;
        }
    }
    void SpinToTheEnd() {
        // The limit of 600 frames keeps a plate that never stops from hanging the test; the extra
        // 20 frames afterwards give the pop-up time to appear.
        for (int i = 0; i < 600 && PUX_Cat::Plate::Instance->Spinning(); ++i) Step();
        Step(20);
    }
    // The sector nearest the pointer at the top of the wheel, prize 1 first.
    static int SectorUnderThePointer() {
        int best = 0;
        float top = -1e9f;
        for (int prize = 1; prize <= 6; ++prize) {
            // Screen y grows upwards here, so the sector with the greatest y is the one at the
            // top.
            const float y = ScreenCentreOf(std::string(kWheel) + "Plate/sector" + std::to_string(prize)).y;
            if (y > top) top = y, best = prize;
        }
        return best;
    }
    static std::string Clock() { return TextOf(std::string(kWheel) + "Time"); }
};

TEST_F(TurnPanelTest, TheRollFollowsTheOddsTableAndTheSeededDrawsKeepItsShares) {
    Enter();
    auto& table = PUX_Cat::PUX_DataManager::Instance().TurnDict();
    ASSERT_EQ(table.size(), 6u);
    std::map<int, int> perRoll;
    // Goes through the 100 possible rolls, so a prize's count is exactly its percentage, and the
    // table's keys must equal the TurnType values.
    for (int roll = 1; roll <= 100; ++roll) ++perRoll[static_cast<int>(TurnPanel::PrizeFor(roll))];
    for (const auto& [key, row] : table) EXPECT_EQ(perRoll[key], row.probability) << key;

    Board().SeedRandom(2024);
    // With 20000 draws a tolerance of one percentage point is 200 draws: a share of 35 has to come
    // up between 6800 and 7200 times.
    constexpr int kSpins = 20000;
    std::map<int, int> drawn;
    for (int i = 0; i < kSpins; ++i) ++drawn[static_cast<int>(TurnPanel::PrizeFor(PUX_Cat::SceneRandom::Range(1, 100)))];
    for (const auto& [key, row] : table)
        EXPECT_NEAR(100.0 * drawn[key] / kSpins, row.probability, 1.0) << key;
}

TEST_F(TurnPanelTest, EachPrizeIsRolledFirstTheWheelStopsOnItsSectorAndEitherButtonPaysIt) {
    Enter();
    ASSERT_TRUE(Board().CreateItem(1));
    Open();
    // A spin costs 5 diamonds, so with 4 the button only gives a tip and the plate stays still.
    Game().SetDiamond(4);
    Click(std::string(kWheel) + "GetButton");
    EXPECT_EQ(tips, std::vector<std::string>{Text(6009)});
    EXPECT_FALSE(PUX_Cat::Plate::Instance->Spinning());

    const TurnType prizes[] = {TurnType::FourCoin,    TurnType::FourItem,      TurnType::DiamondTwenty,
                               TurnType::FiveEarning, TurnType::OneDayEarning, TurnType::TwoTimeSped};
    // Flips after each prize, so the first, third and fifth are taken with the claim button and
    // the others with the close button.
    bool byClose = false;
    for (TurnType prize : prizes) {
        SCOPED_TRACE(static_cast<int>(prize));
        // Setting the amount anew also wipes out the 20 diamonds won in an earlier round.
        Game().SetDiamond(5);  // exactly enough
        Rig(prize);
        // The values are noted before the click because the board goes on earning while the wheel
        // turns.
        const engine::BigInteger coins = Game().Coin();
        const engine::BigInteger income = Board().GetAllCoin();
        const int boxes = Game().AirOverFlow();
        const int earnings = Game().EarningsTimes();
        const float speed = Game().SpeedTime();
        Click(std::string(kWheel) + "GetButton");
        // The price is taken and the prize settled at the click, before the wheel has stopped.
        // Close stays locked until the pop-up has been dealt with.
        EXPECT_EQ(Game().Diamond(), 0);
        EXPECT_EQ(Wheel().Prize(), prize);
        EXPECT_FALSE(Find(std::string(kWheel) + "Close")->GetComponent<engine::Button>()->interactable);
        SpinToTheEnd();
        EXPECT_EQ(SectorUnderThePointer(), static_cast<int>(prize));
        ASSERT_TRUE(Find("FrontCanvas/TurnRewardPanel")->ActiveSelf());
        const auto& row = PUX_Cat::PUX_DataManager::Instance().TurnDict().at(static_cast<int>(prize));
        EXPECT_EQ(TextOf(std::string(kPrize) + "reward"), Text(row.text));

        // The pop-up's close button grants the prize as well as its claim button.
        Click(std::string(kPrize) + (byClose ? "closeBtn" : "getRewardBtn"));
        byClose = !byClose;
        Step(20);
        EXPECT_FALSE(Find("FrontCanvas/TurnRewardPanel")->ActiveSelf());
        EXPECT_TRUE(Find(std::string(kWheel) + "Close")->GetComponent<engine::Button>()->interactable);
        const engine::BigInteger gained = Game().Coin() - coins;
        switch (prize) {
            case TurnType::FourCoin:
            case TurnType::OneDayEarning: {
                // The current income for four hours or a day, plus the income rounds of the spin.
                const int seconds = prize == TurnType::FourCoin ? 14400 : 86400;
                EXPECT_GE(gained, income * seconds);
                // Twelve seconds of income are allowed for the time between the noted coins and
                // this check, so four hours must pay between 14400 and 14412 times the income.
                EXPECT_LE(gained, income * (seconds + 12));
                break;
            }
            case TurnType::FourItem: EXPECT_EQ(Game().AirOverFlow(), boxes + 4); break;
            // The spin left 0 diamonds, so the balance is the prize alone.
            case TurnType::DiamondTwenty: EXPECT_EQ(Game().Diamond(), 20); break;
            // This prize and the speed prize are checked only against a lower bound, not an exact
            // gain.
            case TurnType::FiveEarning: EXPECT_GE(Game().EarningsTimes(), earnings + 55); break;
            case TurnType::TwoTimeSped: EXPECT_GE(Game().SpeedTime(), speed + 145); break;
            case TurnType::None: break;
        }
    }

    // Closing the wheel after a win shows the reminder of the last prize.
    Click(std::string(kWheel) + "Close");
    Step(20);
    EXPECT_TRUE(Find("FrontCanvas/TurnRewardTipItem")->ActiveSelf());
    // Entry 6 is the last prize of the array above; changing that order changes the text expected
    // here.
    EXPECT_EQ(TextOf("FrontCanvas/TurnRewardTipItem/ItemBG/tipTxt"),
              Text(PUX_Cat::PUX_DataManager::Instance().TurnDict().at(6).text));
    Step(260);
    EXPECT_FALSE(Find("FrontCanvas/TurnRewardTipItem")->ActiveSelf());
}

TEST_F(TurnPanelTest, VideoSpinsComeBackTogetherEightHoursOfPlayAndAwayAfterTheFirstIsUsed) {
    Enter();
    Open();
    EXPECT_EQ(TextOf(std::string(kWheel) + "Free"), Text(2027) + ":(3/3)");
    EXPECT_EQ(Clock(), Text(2028) + ": 08:00:00");
    // While all three spins are there, the countdown stands still at its full eight hours.
    Step(120);
    EXPECT_EQ(Clock(), Text(2028) + ": 08:00:00");

    Click(std::string(kWheel) + "AdsButton");
    SkipVideo();
    // A skipped video uses up no spin; only the one watched to its end takes the count from 3 to
    // 2.
    EXPECT_EQ(Game().TurnLimit(), 3);
    Click(std::string(kWheel) + "AdsButton");
    WatchVideo();
    EXPECT_EQ(Game().TurnLimit(), 2);
    SpinToTheEnd();
    Click(std::string(kPrize) + "getRewardBtn");
    Step(20);
    EXPECT_EQ(TextOf(std::string(kWheel) + "Free"), Text(2027) + ":(2/3)");
    const std::string counting = Clock();
    EXPECT_NE(counting, Text(2028) + ": 08:00:00");
    // Comparing as text works because both strings share the same prefix and the time is padded
    // with zeros: "07:59:58" sorts before "08:00:00".
    EXPECT_LT(counting, Text(2028) + ": 08:00:00");

    // Eight hours away (the most the offline panel counts) end a countdown that has run: the spins
    // come back at once.
    Click(std::string(kWheel) + "Close");
    Step(40);
    // The countdown has already lost some seconds, so eight hours are more than what is left: the
    // spins return and the clock is back at eight hours.
    AwayFor(8 * 3600);
    EXPECT_EQ(Game().TurnLimit(), 3);
    EXPECT_EQ(Game().TurnResumeTime().hour, 8);
    PressBack();
    Step(40);

    // From a countdown that has not moved yet, eight hours away land on 00:00:00, and one second
    // of play brings the spins back.
    Game().SetTurnLimit(0);
    Open();
    // With no spins left the video button is locked and the image on the pointer is switched off.
    EXPECT_FALSE(Find(std::string(kWheel) + "AdsButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Find(std::string(kWheel) + "pointer/pointerBtn")->GetComponent<engine::Image>()->Enabled());
    PressBack();
    Step(40);
    // Put back to exactly eight hours, since the play above may have moved it and the next check
    // needs it to land on zero precisely.
    Game().SetTurnResumeTime(PUX_Cat::WheelClock::Full());
    App().NotifyFocus(false);
    clock->Advance(std::chrono::hours(8));
    App().NotifyFocus(true);
    EXPECT_EQ(PUX_Cat::DateText::Format(Game().TurnResumeTime()), "02/20/2020 00:00:00");
    // Reaching zero does not refill the spins by itself; that takes the next tick, which the 61
    // frames below provide. The refill also winds the countdown back to eight hours.
    EXPECT_EQ(Game().TurnLimit(), 0);
    Step(61);
    EXPECT_EQ(Game().TurnLimit(), 3);
    EXPECT_EQ(PUX_Cat::DateText::Format(Game().TurnResumeTime()), "02/20/2020 08:00:00");
}

TEST_F(TurnPanelTest, TheDetailsButtonListsTheOdds) {
    Enter();
    Open();
    Click(std::string(kWheel) + "details");
    Step(20);
    EXPECT_EQ(Stack().back(), PUX_PanelType::Probability);
    const std::string grid = "PUX_GameManager/TurnPanel/ProbabilityPanel/Grid";
    // One line for each of the six prizes. Children count from 0, so child 1 is the second line.
    ASSERT_EQ(Find(grid)->ChildCount(), 6);
    EXPECT_EQ(Find(grid)->GetChild(1)->FindChild("jilv")->GetComponent<engine::Text>()->GetText(), "35%");
    Click("PUX_GameManager/TurnPanel/ProbabilityPanel/Close");
    Step(20);
    // The odds panel lies on top of the wheel, so closing it leads back there and not to the main
    // screen.
    EXPECT_EQ(Stack().back(), PUX_PanelType::Turn);
    EXPECT_FALSE(Find("PUX_GameManager/TurnPanel/ProbabilityPanel")->ActiveSelf());
}

}  // namespace
}  // namespace cathousetest
