/*
 * Plays the task panel through its buttons and checks what each goal row shows, pays and
 * remembers. A test stores preferences or watches videos, enters the game, finds a row by its goal
 * id, and compares its button, place and texts with the counters and flags the game keeps. The
 * fixture also records the red-dot events, so a test can tell which claim kept the dot and which
 * one cleared it. Quit and Enter around a clock move show what survives a restart and what a new
 * day clears.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/features/AchieveItem.h"
#include "cathouse/features/DailyFixture.h"
#include "platform/io/PlayerPrefs.h"

namespace cathousetest {
namespace {

using namespace std::chrono;
using PUX_Cat::AchieveItem;
using PUX_Cat::PUX_PanelType;

class TaskTest : public DailyFixture {
protected:
    static constexpr const char* kBG = "PUX_GameManager/TaskPanel/BG/";

    // Listens only after the base class has entered, with the record emptied, so redReports holds
    // nothing that the entry itself sent. A test that wants the reports of one step clears the
    // vector again just before it.
    void Enter(engine::AdsMode ads = engine::AdsMode::Always) {
        DailyFixture::Enter(ads);
        redReports.clear();
        PUX_Cat::EventCenter::AddListener(PUX_Cat::EventType::TaskRed,
                                          PUX_Cat::CallBack<bool>([this](bool on) { redReports.push_back(on); }));
    }
    // The table groups rows under a counter key, so the search walks the groups and skips entries
    // that are not an AchieveItem. An unknown id fails the test and yields null, which the helpers
    // below dereference: pass only ids the table has.
    static AchieveItem* Row(int id) {
        for (const auto& [counter, rows] : PUX_Cat::PUX_DataManager::Instance().AchieveTableObj())
            for (const auto& row : rows)
                if (auto* item = dynamic_cast<AchieveItem*>(row.Get()); item != nullptr && item->record.Id == id) return item;
        ADD_FAILURE() << "no row for goal " << id;
        return nullptr;
    }
    static std::string RowPath(int id) { return Row(id)->GetNode()->Path(); }
    static int Place(int id) { return Row(id)->GetNode()->GetSiblingIndex(); }
    // Asks for both the row's own flag and a button that can be pressed, so a row whose state and
    // view disagree does not count as claimable.
    static bool Claimable(int id) { return Row(id)->isGetState && Interactable(RowPath(id) + "/SucceedButton"); }
    void Claim(int id) { Click(RowPath(id) + "/SucceedButton"); }

    // Drags the cat of board cell a onto the one of cell b.
    void Merge(int a, int b) {
        // Both cells must hold a cat, since the balls give the two ends of the drag.
        auto& board = *PUX_Cat::PUX_ItemManger::_instance;
        const engine::Vec2 from = ScreenCentreOf(board.cells[static_cast<std::size_t>(a)]->Path() + "/Item/Ball");
        const engine::Vec2 to = ScreenCentreOf(board.cells[static_cast<std::size_t>(b)]->Path() + "/Item/Ball");
        engine::Input::InjectPointerDown(from);
        Step();
        // Six equal moves with a frame after each; k = 6 covers the whole distance, so the pointer
        // is already on the target when it is released.
        for (int k = 1; k <= 6; ++k) {
            engine::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(k) / 6));
            Step();
        }
        engine::Input::InjectPointerUp(to);
        Step(30);
    }
    // Watches a free-coin video to its end.
    void WatchFreeCoinVideo() {
        Open(PUX_PanelType::FreeCoin);
        Click("PUX_GameManager/GetFreeCoinPanel/BG/GetRewardBtn");
        WatchVideo();
        Step(30);
    }

    std::vector<bool> redReports;
};

TEST_F(TaskTest, MergesCountTowardsAchievementsThatPayOnceInDiamondsOrCoinsAndKeepTheRedDotWhileAnyIsLeft) {
    // Two level-2 cats stand ready to become one of level 3, and the level-3 counter starts at 4,
    // one short of goal 50. These values go in before Enter so that the session starts from them.
    engine::PlayerPrefs::SetInt("PUX_BallLv0", 2);
    engine::PlayerPrefs::SetInt("PUX_BallLv1", 2);
    engine::PlayerPrefs::SetInt("PUX_AchieveLv3", 4);
    engine::PlayerPrefs::SetInt("PUX_AchieveItem2", 1);  // "get a level-3 cat", claimed before
    engine::PlayerPrefs::SetInt("PUX_AchieveLv5", 1);    // "get a level-5 cat", ready
    Enter();
    Open(PUX_PanelType::Task);
    // The names cross over: privilegeButton brings up commodityView with the achievements, while
    // the dot for the daily tasks sits on commodityButton.
    Click(std::string(kBG) + "privilegeButton");
    EXPECT_TRUE(Shown(std::string(kBG) + "commodityView"));
    EXPECT_FALSE(Shown(std::string(kBG) + "privilegeView"));
    EXPECT_TRUE(Shown(std::string(kBG) + "privilegeButton/red"));
    EXPECT_FALSE(Shown(std::string(kBG) + "commodityButton/red"));
    EXPECT_TRUE(Claimable(4));
    // A goal that can be claimed stands first in its list; goal 50 takes that place later, once it
    // is reached.
    EXPECT_EQ(Place(4), 0);
    EXPECT_FALSE(Claimable(2));
    EXPECT_EQ(TextOf(RowPath(2) + "/SucceedButton/alreadyGetTxt"), "Claimed");
    EXPECT_FALSE(Claimable(50));
    EXPECT_EQ(TextOf(RowPath(50) + "/Slider/Fill Area/Text"), "(4/5)");
    // The node is called diamond, yet this goal pays 5000 coins, as its claim below shows.
    EXPECT_EQ(TextOf(RowPath(50) + "/SucceedButton/diamond/diamondText"), "5.00K");
    PUX_Cat::PanelController::Instance().BackFunction();
    Step(40);

    // A merge into level 3: the breeding goal of five level-3 cats is reached, the day's merge
    // count goes up by one.
    Merge(0, 1);
    EXPECT_EQ(Game().GetAchieveLv(3), 5);
    EXPECT_EQ(Game().GetAchieveLv(10001), 1);
    EXPECT_TRUE(Claimable(50));
    EXPECT_EQ(Place(50), 0);
    EXPECT_EQ(TextOf(RowPath(50) + "/Slider/Fill Area/Text"), "(5/5)");
    EXPECT_EQ(TextOf(RowPath(1001) + "/Slider/Fill Area/Text"), "(1/50)");
    // Goal 2 also asks for a level-3 cat, but having been claimed it does not open again for a new
    // one.
    EXPECT_FALSE(Claimable(2));

    Open(PUX_PanelType::Task);
    Click(std::string(kBG) + "privilegeButton");
    const engine::BigInteger coins = Game().Coin();
    redReports.clear();
    Claim(50);
    EXPECT_EQ(Game().Coin(), coins + engine::BigInteger(5000));
    // Goal 4 is still waiting, so the single report after this claim says true.
    EXPECT_EQ(redReports, std::vector<bool>{true});
    EXPECT_TRUE(Shown(std::string(kBG) + "privilegeButton/red"));
    // A claimed row moves to the end of its list, whose last index is the child count minus one.
    EXPECT_EQ(Place(50), static_cast<int>(Row(50)->GetNode()->Parent()->ChildCount()) - 1);
    Claim(50);
    EXPECT_EQ(Game().Coin(), coins + engine::BigInteger(5000));

    Claim(4);
    EXPECT_EQ(Game().Diamond(), 10);
    // Three presses gave two reports: true for goal 50, nothing for its second press, and false
    // for goal 4, the last one waiting.
    EXPECT_EQ(redReports, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Shown(std::string(kBG) + "privilegeButton/red"));
    Quit();

    // Achievements stay claimed for good.
    clock->Advance(hours(48));
    Enter();
    EXPECT_FALSE(Claimable(4));
    EXPECT_FALSE(Claimable(50));
    EXPECT_TRUE(Game().GetAchieveItem(50));
    EXPECT_EQ(Game().Diamond(), 10);
}

TEST_F(TaskTest, TheDailyVideoTaskCountsWatchedVideosPaysOnceAndResetsOnceADay) {
    Enter();
    for (int video = 1; video <= 3; ++video) {
        EXPECT_FALSE(Claimable(1002));
        WatchFreeCoinVideo();
        EXPECT_EQ(Game().GetAchieveLv(10002), video);
    }
    // A video closed before its end counts nothing.
    Open(PUX_PanelType::FreeCoin);
    Click("PUX_GameManager/GetFreeCoinPanel/BG/GetRewardBtn");
    Click("TestRewardedVideo/Background/close");
    Step(10);
    EXPECT_EQ(Game().GetAchieveLv(10002), 3);

    EXPECT_TRUE(Claimable(1002));
    EXPECT_EQ(redReports.back(), true);
    Open(PUX_PanelType::Task);
    EXPECT_TRUE(Shown(std::string(kBG) + "commodityButton/red"));
    EXPECT_EQ(TextOf(RowPath(1002) + "/des"), "Watch 3 videos");
    Claim(1002);
    EXPECT_EQ(Game().Diamond(), 30);
    EXPECT_FALSE(Shown(std::string(kBG) + "commodityButton/red"));
    Quit();

    struct Case {
        const char* what;
        duration<double> move;
        bool reset;
    };
    // The moves add up, each starting where the previous one left the clock. Counted from the
    // claim, the sessions begin at about +6, -24, +6 and +30 hours, and only the last one clears
    // the count and the claimed flag.
    const Case days[] = {
        {"later the same day", hours(6), false},
        {"a clock set back a day", -hours(30), false},
        {"the next day", hours(30), false},  // back to where the clock stood before it was set back
        {"the day after", hours(24), true},
    };
    for (const Case& c : days) {
        SCOPED_TRACE(c.what);
        clock->Advance(c.move);
        Enter();
        EXPECT_EQ(Game().GetAchieveLv(10002), c.reset ? 0 : 3);
        EXPECT_EQ(Game().GetAchieveItem(1002), !c.reset);
        // Closed in either case: without a reset the reward is already taken, and after one the
        // count is 0 of 3.
        EXPECT_FALSE(Claimable(1002));
        EXPECT_EQ(TextOf(RowPath(1002) + "/Slider/Fill Area/Text"), c.reset ? "(0/3)" : "(3/3)");
        Quit();
    }
}

}  // namespace
}  // namespace cathousetest
