/*
 * Runs the whole cat house scene and checks it from the outside: through the panel stack, the
 * texts on screen, the data manager and the stored preferences. What a visit starts from, such as
 * the last-seen time, the device language or the table folders, is set before GoToCatHouse,
 * because the scene takes it in while it opens. After that the tests tap, press back, change focus
 * or move the clock, and Step runs the frames that opening, closing and reloading need. Stack()
 * lists the open panels with the main panel first and the top one last.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Const.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

class CatHouseSceneTest : public CatHouseSceneFixture {
protected:
    // Wrapped in std::string wherever a path is joined to it, since two C strings cannot be added
    // with +.
    static constexpr const char* kMain = "PUX_GameManager/MainPanel/UI/";
};

TEST_F(CatHouseSceneTest, TheSceneOpensOnTheMainPanelWithEveryPanelBuiltAndTheTablesRead) {
    GoToCatHouse();
    auto& data = PUX_DataManager::Instance();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
    EXPECT_FALSE(PUX_Cat::PUX_GameManager::_instance->IsLoading());
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    // The panels exist from the start, although the stack holds the main panel alone. A failure
    // prints the number of the panel type that is absent.
    for (PUX_PanelType type :
         {PUX_PanelType::Main, PUX_PanelType::Store, PUX_PanelType::GM, PUX_PanelType::NewCubeRaward,
          PUX_PanelType::LvUp, PUX_PanelType::CompoundFreeUpLv, PUX_PanelType::AirDrop, PUX_PanelType::SpeedDouble,
          PUX_PanelType::Signin, PUX_PanelType::Turn, PUX_PanelType::TimeProp, PUX_PanelType::Task, PUX_PanelType::Set,
          PUX_PanelType::Skin, PUX_PanelType::FreeCoin, PUX_PanelType::HighAir, PUX_PanelType::Offline})
        EXPECT_TRUE(data.PanelDic()[type]) << static_cast<int>(type);
    EXPECT_EQ(data.BallTable().size(), 50u);
    // CheckNum grows with the level, from 4 at level 1 to 12 at level 9.
    EXPECT_EQ(data.LvTable().at(1).CheckNum, 4);
    EXPECT_EQ(data.LvTable().at(9).CheckNum, 12);
    EXPECT_EQ(data.SigninDict().size(), 7u);
    EXPECT_EQ(data.TurnDict().size(), 6u);
    EXPECT_FALSE(data.PrivilegeList().empty());
    EXPECT_FALSE(data.AchieveTable().empty());
    EXPECT_FALSE(data.TimePropTable().empty());
    EXPECT_TRUE(data.GamePool().cache.contains("BlickEffect"));
    // A new player's 20000 coins, shortened with a unit. The damaged-table test below shows the
    // same amount without one.
    EXPECT_EQ(TextOf(std::string(kMain) + "Coin/OwnCoin"), "20.00K");
    EXPECT_EQ(TextOf(std::string(kMain) + "LV/Image/LvText"), "Lv.1");
    EXPECT_EQ(TextOf(std::string(kMain) + "Earnings/Text"), "Earnings 100%");
    EXPECT_EQ(TextOf(std::string(kMain) + "Speed/Text"), "Speed 100%");
    // No frame is stepped between these setters and the checks, so the labels have to follow the
    // data by themselves.
    data.GameData().SetEarningsTimes(300);
    data.GameData().SetLv(3);
    EXPECT_EQ(TextOf(std::string(kMain) + "Earnings/Text"), "Earnings 500%");
    EXPECT_EQ(TextOf(std::string(kMain) + "LV/Image/LvText"), "Lv.3");
}

TEST_F(CatHouseSceneTest, TheBackKeyClosesTheTopPanelAndLeavesTheMainPanelAlone) {
    GoToCatHouse();
    Click(std::string(kMain) + "DownButtonList/StoreButton");
    Step(30);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // A list of one panel does without them.
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Store}));
    EXPECT_TRUE(Find("PUX_GameManager/mask")->GetComponent<engine::Image>()->Enabled());
    Click(std::string(kMain) + "RightButtonList/Turn");  // under the store's mask: not reachable
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Store}));

    PressBack();
    Step(40);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_FALSE(Find("PUX_GameManager/mask")->GetComponent<engine::Image>()->Enabled());
    // With the main panel alone on the stack, back must neither empty the stack nor leave the
    // scene.
    PressBack();
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");

    // The close button of a dialog does what the back key does.
    Click(std::string(kMain) + "Menu/BG/LeftButton");
    // The task button sits in the menu that LeftButton brings out, so the menu gets some frames
    // before the next tap.
    Step(20);
    Click(std::string(kMain) + "Menu/BG/Image/TaskButton");
    Step(30);
    Click("PUX_GameManager/TaskPanel/BG/Close");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
}

TEST_F(CatHouseSceneTest, TheOfflinePanelOpensAfterMoreThanAMinuteAwayAndCountsAtMostEightHours) {
    struct Case {
        int away;
        bool opens;
        int exitTime;
    };
    // The limit is exclusive: 60 seconds away opens nothing and leaves ExitTime at 0, while 61
    // opens the panel and counts in full. 30000 seconds is more than eight hours, so it is cut to
    // 8 * 3600 = 28800.
    const Case cases[] = {{0, false, 0}, {60, false, 0}, {61, true, 61}, {120, true, 120}, {30000, true, 28800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // For 0 no last-seen time is written, which is how a first visit starts.
        if (c.away > 0) SeenSecondsAgo(c.away);
        GoToCatHouse();
        auto& data = PUX_DataManager::Instance();
        // back() on an empty vector is undefined, so the case must stop here if no panel is open.
        ASSERT_FALSE(Stack().empty());
        EXPECT_EQ(Stack().back() == PUX_PanelType::Offline, c.opens);
        EXPECT_EQ(data.ExitTime, c.exitTime);
        if (c.opens) {
            EXPECT_EQ(TextOf("PUX_GameManager/OfflinePanel/BG/ExitTime"),
                      "You were away for " + std::to_string(c.exitTime) + " seconds");
            // The dim lies over the main panel, under the offline panel.
            EXPECT_EQ(Find("PUX_GameManager/mask")->GetComponent<engine::Canvas>()->sortingOrder,
                      Find("PUX_GameManager/OfflinePanel")->GetComponent<engine::Canvas>()->sortingOrder - 1);
        }
        Quit();
        // Removed after Quit, so that a time stored on the way out goes too and the next case
        // starts from its own value.
        engine::PlayerPrefs::DeleteKey("PUX_LastTime");
    }
}

TEST_F(CatHouseSceneTest, FocusRegainedWhileLoadingChecksNothingAndLaterChecksAgain) {
    SeenSecondsAgo(120);
    // One frame is too few to finish loading, and the focus change below has to arrive in that
    // state.
    GoToCatHouse(1);
    ASSERT_TRUE(PUX_Cat::PUX_GameManager::_instance->IsLoading());
    App().NotifyFocus(true);
    EXPECT_TRUE(Stack().empty());
    Step(30);
    // The two minutes away are not lost by the early focus change: the offline panel opens once
    // loading is done, and just once.
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Offline}));

    PressBack();
    App().NotifyFocus(false);  // away for five minutes
    // Moves the clock without running frames, so the 300 seconds count as time away and not as
    // play.
    clock->Advance(std::chrono::seconds(300));
    App().NotifyFocus(true);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Offline}));
    EXPECT_EQ(PUX_DataManager::Instance().ExitTime, 300);
}

TEST_F(CatHouseSceneTest, TheHomeButtonLeavesForTheDressUpGameBehindTheClouds) {
    GoToCatHouse();
    bool startBuilt = false;
    // Stands in for the real start scene and records the moment it is built.
    engine::SceneManager::Register("Start", [&] { startBuilt = true; });
    Click(std::string(kMain) + "DownButtonList/GameButton");
    EXPECT_TRUE(PUX_DataManager::OnClose);
    // The data manager is gone as soon as the button is tapped, while the old scene still runs its
    // last frames. OnClose is static and can still be read.
    EXPECT_FALSE(PUX_DataManager::Exists());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("PUX_LastTime"));
    Click(std::string(kMain) + "DownButtonList/GameButton");  // a second tap while leaving does nothing
    Step(10);
    // The change of scene takes time: not done after 10 frames, done after 30.
    EXPECT_FALSE(startBuilt);
    Step(20);
    EXPECT_TRUE(startBuilt);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start");

    // Coming back starts afresh and earns the visit's time again.
    GoToCatHouse();
    EXPECT_FALSE(PUX_DataManager::OnClose);
    // Far less than a minute has passed since leaving, so no offline panel opens.
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
}

TEST_F(CatHouseSceneTest, AChosenLanguageReloadsTheSceneAndSurvivesARestart) {
    engine::LaunchOptions options;
    options.language = engine::SystemLanguage::English;
    // Fixes the device language, so the first label does not depend on the machine that runs the
    // test.
    engine::Device::Configure(options, "en_US.UTF-8");
    GoToCatHouse();
    EXPECT_EQ(TextOf(std::string(kMain) + "DownButtonList/StoreButton/Text"), "Store");
    Click(std::string(kMain) + "Menu/BG/LeftButton");
    Step(20);
    Click(std::string(kMain) + "Menu/BG/Image/SetButton");
    Step(30);
    // The language box's entry is hidden; the box itself is there to be opened.
    Find("PUX_GameManager/SetPanel/Lang")->SetActive(true);
    Step();
    Click("PUX_GameManager/SetPanel/Lang/BG/C2");
    // Longer than the wait for a panel, because the choice loads the whole scene again.
    Step(60);
    EXPECT_EQ(TextOf(std::string(kMain) + "DownButtonList/StoreButton/Text"), "商店");
    // 商店 is written alike in both Chinese scripts; 設定 is the traditional form and shows which of
    // the two was loaded.
    EXPECT_EQ(TextOf("PUX_GameManager/SetPanel/BG/titleImg/head"), "設定");

    Quit();
    GoToCatHouse();
    // The device is still set to English here, so the stored choice has to win over it.
    EXPECT_EQ(TextOf("PUX_GameManager/SetPanel/BG/titleImg/head"), "設定");
    engine::Device::Reset();
}

TEST_F(CatHouseSceneTest, ADamagedOrMissingTableLeavesTheCatHouseWithWhatDidRead) {
    const std::filesystem::path mods = DataFolder() / "mods";
    std::filesystem::create_directories(mods / "Table");
    // Four rows, of which two can be used: levels 1 and 3. The second has a word for its level and
    // the third is not JSON.
    std::ofstream(mods / "Table" / "KEB_level.txt")
        << "[\n{\"level\":1,\"Exp\":10,\"CheckNum\":4}\n{\"level\":\"two\"}\nnot json at all\n"
           "{\"level\":3,\"Exp\":30,\"CheckNum\":6}\n]";
    std::ofstream(mods / "Table" / "count.txt") << "";
    auto roots = engine::Resources::Roots();
    // Put in front of the other roots, so the two files here replace the shipped ones, while
    // tables that are not in mods still come from the later roots.
    roots.insert(roots.begin(), mods);
    engine::Resources::SetRoots(roots);

    GoToCatHouse();
    auto& data = PUX_DataManager::Instance();
    EXPECT_EQ(data.LvTable().size(), 2u);
    EXPECT_EQ(data.LvTable().at(3).CheckNum, 6);
    EXPECT_TRUE(data.WeightTable().empty());
    EXPECT_EQ(data.BallTable().size(), 50u);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    // Without the rows of count.txt there are no units to shorten with, so the amount is written
    // out in full.
    EXPECT_EQ(TextOf(std::string(kMain) + "Coin/OwnCoin"), "20000");
}

}  // namespace
}  // namespace cathousetest
