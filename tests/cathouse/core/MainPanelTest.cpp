/*
 * Plays the main panel in the booted game from the outside: taps, bus events and stepped time go
 * in, and the panel stack, red dots, balances, board and active scene are compared with what
 * should follow. A test sets up the kind of visit before Enter(), because start-up depends on it,
 * and reaches the panel only afterwards. Quit() followed by another Enter() gives a second run on
 * the preferences the first one stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/core/CatAir.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_MainPanel.h"
#include "cathouse/core/PUX_MainPanelCtr.h"
#include "cathouse/features/DailyFixture.h"
#include "platform/ui/RectTransform.h"

namespace cathousetest {
namespace {

using PUX_Cat::EventCenter;
using PUX_Cat::EventType;
using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

// Ends in a slash so that paths can be added directly; as a plain pointer it needs a std::string
// on one side of the +.
constexpr const char* kUI = "PUX_GameManager/MainPanel/UI/";

class MainPanelTest : public DailyFixture {
protected:
    // Looked up on each call, since a second Enter() in one test builds a new panel.
    static PUX_Cat::PUX_MainPanelCtr& Controller() {
        return *Find("PUX_GameManager/MainPanel")->GetComponent<PUX_Cat::PUX_MainPanelCtr>();
    }
    static bool Active(const std::string& path) { return Find(kUI + path)->ActiveSelf(); }
    // One entry per board item, in list order; -1 stands where no cat has been bought.
    static std::vector<int> BoardLevels() {
        std::vector<int> levels;
        for (const auto& item : PUX_Cat::PUX_ItemManger::_instance->ItemList) levels.push_back(item->record.lv);
        return levels;
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(MainPanelTest, EveryNavigationButtonOpensItsPanelAndBackClosesIt) {
    Enter();
    const std::pair<const char*, PUX_PanelType> buttons[] = {
        {"DownButtonList/StoreButton", PUX_PanelType::Store},  {"DownButtonList/SkinButton", PUX_PanelType::Skin},
        {"DownButtonList/MakeSpeed", PUX_PanelType::SpeedDouble}, {"RightButtonList/Signin", PUX_PanelType::Signin},
        {"RightButtonList/Turn", PUX_PanelType::Turn},          {"RightButtonList/GetFreeCoin", PUX_PanelType::FreeCoin},
    };
    for (const auto& [path, type] : buttons) {
        Click(kUI + std::string(path));
        // Frames for the panel to open, and more after going back for it to close, so that the
        // next tap meets the main panel again.
        Step(20);
        EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, type})) << path;
        PressBack();
        Step(30);
    }
    // The menu slides out over a blocker; its buttons open their panels, the blocker closes it.
    auto* card = Find(std::string(kUI) + "Menu/BG")->GetComponent<engine::RectTransform>();
    // The card's x tells the menu's state: -294 is tucked away, 294 slid out.
    EXPECT_FLOAT_EQ(card->AnchoredPosition().x, -294);
    Click(std::string(kUI) + "Menu/BG/LeftButton");
    Step(20);
    EXPECT_FLOAT_EQ(card->AnchoredPosition().x, 294);
    // The menu is opened once for all three, so it must still be out after each panel is closed.
    for (const auto& [path, type] : {std::pair{"Menu/BG/Image/TaskButton", PUX_PanelType::Task},
                                     std::pair{"Menu/BG/Image/SetButton", PUX_PanelType::Set},
                                     std::pair{"Menu/BG/Image/TimeItemButton", PUX_PanelType::TimeProp}}) {
        Click(kUI + std::string(path));
        Step(20);
        EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, type})) << path;
        PressBack();
        Step(30);
    }
    // A raw tap at a point beside the card, because it is the blocker that has to receive it and
    // not a named button.
    engine::Input::InjectPointerDown({500, 500});
    Step();
    engine::Input::InjectPointerUp({500, 500});
    Step(20);
    EXPECT_FLOAT_EQ(card->AnchoredPosition().x, -294);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
}

TEST_F(MainPanelTest, RedDotsFollowTheirEventsAndAnyCoinChangeClearsTheStoreDot) {
    Enter();
    // Too few coins for any privilege, so nothing lights the store dot again.
    Game().SetCoin(5000);
    for (const char* dot : {"Menu/BG/LeftButton/red", "Menu/BG/Image/TaskButton/red", "DownButtonList/StoreButton/red"})
        EXPECT_FALSE(Active(dot)) << dot;
    EventCenter::Broadcast<bool>(EventType::Sign, true);
    // One event drives two dots: the task button's own and the one on the menu button, which shows
    // while the menu is tucked away.
    EventCenter::Broadcast<bool>(EventType::TaskRed, true);
    EventCenter::Broadcast(EventType::StoreRed);
    EXPECT_TRUE(Active("RightButtonList/Signin/red"));
    EXPECT_TRUE(Active("Menu/BG/LeftButton/red"));
    EXPECT_TRUE(Active("Menu/BG/Image/TaskButton/red"));
    EXPECT_TRUE(Active("DownButtonList/StoreButton/red"));
    EventCenter::Broadcast<bool>(EventType::Sign, false);
    EventCenter::Broadcast<bool>(EventType::TaskRed, false);
    // StoreRed carries no value and so can't switch its dot off; a change of a single coin does
    // it.
    Game().SetCoin(Game().Coin() + 1);
    for (const char* dot : {"RightButtonList/Signin/red", "Menu/BG/LeftButton/red", "DownButtonList/StoreButton/red"})
        EXPECT_FALSE(Active(dot)) << dot;
}

TEST_F(MainPanelTest, TheDiamondVideoPaysThirtyDiamondsAfterTheirFlightAndNoVideoGivesATip) {
    Enter(engine::AdsMode::Never);
    Click(std::string(kUI) + "Diamond/Button");
    EXPECT_EQ(toasts, std::vector<std::string>{"No video right now. Please try again later."});
    // The ad mode is handed over at launch, so changing it takes a new run.
    Quit();

    Enter(engine::AdsMode::Always);
    Game().SetDiamond(5);
    Click(std::string(kUI) + "Diamond/Button");
    WatchVideo();
    // The video is over but the balance still 5; the reward joins it once the flight lands, 5 + 30
    // = 35.
    EXPECT_EQ(Game().Diamond(), 5) << "paid when the diamonds arrive";
    StepSeconds(1.5f);
    EXPECT_EQ(Game().Diamond(), 35);
    EXPECT_EQ(TextOf(std::string(kUI) + "Diamond/DiamondText"), "35");
}

TEST_F(MainPanelTest, TheEnergyStartUsesOneEnergyOrOpensTheEnergyPanel) {
    firstVisit = true;
    guideOverlay = false;
    Enter();
    // IsGuide() turns true when the guide is finished, so false here means it is still to be done.
    ASSERT_FALSE(Game().IsGuide());
    Game().SetPower(2);
    Click(std::string(kUI) + "StartButton/Button (1)");
    // Starting takes one energy, 2 to 1, and finishes the guide without opening a panel.
    EXPECT_EQ(Game().Power(), 1);
    EXPECT_EQ(Game().ScenePtr(), 1);
    EXPECT_TRUE(Game().IsGuide());
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    Game().SetPower(0);
    Click(std::string(kUI) + "StartButton/Button (1)");
    Step(20);
    // With nothing to spend, the energy stays at 0 instead of going negative, and the energy panel
    // opens.
    EXPECT_EQ(Game().Power(), 0);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Energy}));
}

TEST_F(MainPanelTest, TheGuideRunsOnlyOnTheFirstVisitAndStartsWithOnePurchase) {
    firstVisit = true;
    Enter();
    EXPECT_FALSE(Game().IsGuide());
    EXPECT_EQ(BoardLevels()[0], 1) << "the guide's first purchase";
    // World positions are compared, as the guide's image and the cell have different parents.
    const engine::Vec3 secondCell = PUX_Cat::PUX_ItemManger::_instance->cells[1]->FindChild("Cell(Clone)")->Position();
    EXPECT_EQ(Controller().GuideImage2()->Position().x, secondCell.x) << "the guide's cat over the second cell";
    EXPECT_EQ(Controller().GuideImage2()->Position().y, secondCell.y);
    Quit();
    // firstVisit is still set, so the fixture doesn't mark the visit itself; the guide stays away
    // only because of what the first run stored.
    Enter();
    EXPECT_TRUE(Game().IsGuide());
    EXPECT_EQ(BoardLevels()[1], -1) << "no second purchase on a later visit";
}

TEST_F(MainPanelTest, TheCoinRainFallsOnceWhileFiveFoldEarningsLastAndStopsFiveSecondsAfter) {
    Enter();
    auto rains = [] {
        int active = 0;
        // The pool keeps finished effects, switched off, so only the active ones are counted.
        for (const auto& rain : PUX_Cat::PUX_DataManager::Instance().GamePool().cache["CoinRainEffect"])
            active += rain && rain->ActiveSelf() ? 1 : 0;
        return active;
    };
    EventCenter::Broadcast<int>(EventType::FiveMuti, 300);
    // A second message while the rain is falling must not start another.
    EventCenter::Broadcast<int>(EventType::FiveMuti, 299);
    Step(5);
    EXPECT_EQ(rains(), 1);
    EventCenter::Broadcast<int>(EventType::FiveMuti, 0);
    // 4.5 s after the end it still rains; one more second makes 5.5 s, past the five.
    StepSeconds(4.5f);
    EXPECT_EQ(rains(), 1);
    StepSeconds(1);
    EXPECT_EQ(rains(), 0);
    EventCenter::Broadcast<int>(EventType::FiveMuti, 120);
    EXPECT_EQ(rains(), 1) << "ready again";
}

TEST_F(MainPanelTest, TheCarrierWaitsAWholeNumberOfSecondsCrossesInSeventeenAndATapOpensTheAirdrop) {
    Enter();
    PUX_Cat::CatAir& air = *Controller().catAir;
    engine::Node* carrier = Find(std::string(kUI) + "CatAir");
    EXPECT_GE(air.timeCalc, 100);
    EXPECT_LE(air.timeCalc, 180);
    EXPECT_EQ(air.timeCalc, static_cast<float>(static_cast<int>(air.timeCalc)));
    // One second short of the wait: after 0.5 s the carrier is still hidden, after 1.1 s it is
    // out.
    air.timer = air.timeCalc - 1;
    StepSeconds(0.5f);
    EXPECT_FALSE(carrier->ActiveSelf());
    StepSeconds(0.6f);
    ASSERT_TRUE(carrier->ActiveSelf());
    // The carrier has then flown about 9.3 s, just past its turn; 8 s more make about 17.3, just
    // past the whole crossing.
    StepSeconds(9.2f);
    EXPECT_EQ(carrier->LocalScale().x, -1) << "turned round for the way back";
    StepSeconds(8);
    EXPECT_FALSE(carrier->ActiveSelf()) << "back off the screen, waiting again";
    EXPECT_TRUE(air.IsStart);

    // Ends the wait at once; the 3 s bring the carrier far enough in to be tapped.
    air.timer = air.timeCalc;
    StepSeconds(3);
    ASSERT_TRUE(carrier->ActiveSelf());
    Click(std::string(kUI) + "CatAir");
    Step(20);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::AirDrop}));
    EXPECT_FALSE(carrier->ActiveSelf());
    EXPECT_TRUE(air.IsStart);
    // The tap reset the timer, and only 20 frames, a third of a second, have passed since.
    EXPECT_LT(air.timer, 1) << "a new wait";
}

TEST_F(MainPanelTest, BothDressUpButtonsLeaveTheCatHouseAndFinishTheGuide) {
    for (const char* button : {"DownButtonList/GameButton", "StartButton/Button"}) {
        firstVisit = true;
        guideOverlay = false;
        // The first button's run leaves this key and "isGuide" behind; both must go, or the second
        // button would not meet an unfinished guide.
        engine::PlayerPrefs::DeleteKey("FirstInCat");
        Enter();
        ASSERT_FALSE(Game().IsGuide());
        Click(kUI + std::string(button));
        // The guide is finished on the tap itself, while the change of scene needs the frames that
        // follow.
        EXPECT_TRUE(Game().IsGuide()) << button;
        Step(60);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start") << button;
        Quit();
        engine::PlayerPrefs::DeleteKey("isGuide");
    }
}

}  // namespace
}  // namespace cathousetest
