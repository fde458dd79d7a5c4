/*
 * Tests the test panel and the test keys, which exist when the game is started with the flag that
 * testPanel stands for. The fixture stores a player with one cat before the scene starts, and the
 * tests then tap the panel's buttons or inject keys and compare the game data and the stored
 * preferences. Several tests call GoToCatHouse a second time to see what a new start makes of the
 * stored state. Some cheats open a reward over the panel, which has to be closed before what lies
 * beneath can be used again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/AudioCtr.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/features/TempTest.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "support/LookScreens.h"
#include "support/ScreenProblems.h"

namespace cathousetest {
namespace {

using engine::KeyCode;
using engine::PlayerPrefs;
using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

constexpr const char* kButton = "PUX_GameManager/MainPanel/UI/GM";
constexpr const char* kPanel = "PUX_GameManager/GMPanel";
constexpr const char* kCard = "PUX_GameManager/GMPanel/BG/";

// Fetched anew at each use. A restart replaces the data manager, so a reference kept across one
// would dangle.
PUX_Cat::PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// A returning player with one level-3 cat on the board, in a game started with --test-panel.
class GMPanelTest : public CatHouseSceneFixture {
protected:
    // Runs before the test body calls GoToCatHouse, so the flag and the preferences are in place
    // when the scene starts. PUX_BallLv0 holds the level of the cat in cell 0.
    GMPanelTest() {
        testPanel = true;
        PlayerPrefs::SetInt("PUX_BallLv0", 3);
        PlayerPrefs::SetInt("PUX_CubeMaxLv", 3);
        PlayerPrefs::SetInt("isGuide", 1);
    }

    // A failed ASSERT in here ends this helper but not the test that called it.
    void OpenPanel() {
        Click(kButton);
        Step(5);
        ASSERT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::GM}));
    }
    void Press(KeyCode key) {
        // The key is injected first and the frames run afterwards, since the keys are read while
        // frames run.
        engine::Input::InjectKey(key);
        Step(3);
    }
    static bool MaskShown() { return Find("PUX_GameManager/mask")->GetComponent<engine::Image>()->Enabled(); }
    // The panel stays in the scene when closed, at scale 0, so its scale tells whether it is
    // shown.
    static float Scale() { return Find(kPanel)->LocalScale().x; }
    static bool HasTempTest() {
        engine::Scene& scene = engine::SceneManager::ActiveScene();
        // Goes through the scene's roots, so the test does not depend on where the component sits.
        for (int i = 0; i < scene.RootCount(); ++i)
            if (scene.GetRoot(i)->GetComponentInChildren<PUX_Cat::TempTest>(true) != nullptr) return true;
        return false;
    }
};

TEST_F(GMPanelTest, TheMainPanelButtonShowsThePanelOverTheDimAndCloseTakesItAwayAtOnce) {
    GoToCatHouse();
    EXPECT_FALSE(Find(std::string(kPanel) + "/BG")->ActiveInHierarchy());
    EXPECT_EQ(Scale(), 0.0f);
    OpenPanel();
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(TextOf(std::string(kCard) + "titleImg/Text"), "Test panel");
    // Taken while the panel is shown, for the tap on the same spot after it has closed.
    const engine::Vec2 coinButton = ScreenCentreOf(std::string(kCard) + "Coin");

    Click(std::string(kCard) + "Close");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(Find(std::string(kPanel) + "/BG")->ActiveInHierarchy());
    // Where its Coin button was, a tap no longer reaches it.
    const engine::BigInteger coins = Game().Coin();
    // Raw pointer events at a point on the screen, because the question is what lies there now and
    // not whether a named button answers. Down and up get a frame each.
    engine::Input::InjectPointerDown(coinButton);
    Step();
    engine::Input::InjectPointerUp(coinButton);
    Step();
    // Less than, not equal: the tap may reach something else and coins may change for other
    // reasons, but the button's 900000000000 must not arrive.
    EXPECT_LT(Game().Coin(), coins + engine::BigInteger(std::int64_t{900000000000}));
}

TEST_F(GMPanelTest, EachButtonDoesItsCheat) {
    GoToCatHouse();
    OpenPanel();
    EXPECT_EQ(TextOf(std::string(kCard) + "CubeLv/Text"), "当前最高：3级");
    // Worked out before the loop, while the board still holds the single level-3 cat. It must be
    // above zero, or the Coin2 case could not tell a working button from a dead one.
    const engine::BigInteger hourOfIncome = PUX_Cat::PUX_ItemManger::_instance->GetAllCoin() * 3600;
    ASSERT_GT(hourOfIncome, engine::BigInteger(0));
    struct Case {
        const char* button;
        std::function<void(const engine::BigInteger& coinsBefore, int diamondsBefore)> check;
    };
    // The order matters: Coin2 relies on the income measured above, and Lv leaves its reward open
    // on top of the panel.
    const Case cases[] = {
        {"Coin", [](auto& coins, int) { EXPECT_EQ(Game().Coin(), coins + engine::BigInteger(std::int64_t{900000000000})); }},
        {"Coin2", [&](auto& coins, int) { EXPECT_EQ(Game().Coin(), coins + hourOfIncome); }},
        {"Diamond", [](auto&, int diamonds) { EXPECT_EQ(Game().Diamond(), diamonds + 10000); }},
        {"CubeLv",
         [&](auto&, int) {
             EXPECT_EQ(PlayerPrefs::GetInt("PUX_CubeMaxLv"), 4);
             EXPECT_EQ(TextOf(std::string(kCard) + "CubeLv/Text"), "当前最高：4级");
             // A new best cat: its reward opens over the panel.
             EXPECT_EQ(Stack().back(), PUX_PanelType::NewCubeRaward);
             // Closes the reward, which would otherwise cover the buttons of the cases that
             // follow.
             PressBack();
             Step(40);
         }},
        // The fake clock stands at 2026-03-01 12:00.
        {"Signin",
         [](auto&, int) {
             // The button moves both dates back one day, from March 1 to February 28. The first 16
             // characters stop at the minutes, because seconds pass while frames run.
             EXPECT_EQ(PlayerPrefs::GetString("PUX_LastSignin").substr(0, 16), "02/28/2026 12:00");
             EXPECT_EQ(PlayerPrefs::GetString("PUX_LoginTime").substr(0, 16), "02/28/2026 12:00");
         }},
        {"UnLockGameModel",
         [](auto& coins, int diamonds) {
             // The two amounts are checked to stay as they were.
             EXPECT_EQ(Game().Coin(), coins);
             EXPECT_EQ(Game().Diamond(), diamonds);
         }},
        // Last: the level-up reward opens over the panel.
        {"Lv",
         [&](auto&, int) {
             EXPECT_EQ(PlayerPrefs::GetInt("PUX_LV"), 2);
             EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::GM, PUX_PanelType::LvUp}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Read again for each button, as the ones before it have changed the amounts.
        const engine::BigInteger coins = Game().Coin();
        const int diamonds = Game().Diamond();
        Click(std::string(kCard) + c.button);
        c.check(coins, diamonds);
    }
    // Closing the reward gives the dim back to the test panel below it.
    PressBack();
    Step(40);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::GM}));
    EXPECT_TRUE(MaskShown());
}

TEST_F(GMPanelTest, TheTestKeysActEveryFrame) {
    GoToCatHouse();
    // Without the component the keys would do nothing, and the checks below would fail for a less
    // obvious reason.
    ASSERT_TRUE(HasTempTest());
    Press(KeyCode::A);
    EXPECT_EQ(Game().Lv(), 2);
    // Closes what the level-up opened before the next key is pressed.
    PressBack();
    Press(KeyCode::E);
    // The doubled speed runs down from the moment it is given.
    EXPECT_NEAR(Game().SpeedTime(), 50.0f, 0.2f);
    Press(KeyCode::B);
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_BallLv11"), 123);
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_BallPos11"), 456);
    Press(KeyCode::G);
    EXPECT_EQ(PlayerPrefs::GetInt("Audio"), 1);
    Press(KeyCode::H);
    EXPECT_EQ(PlayerPrefs::GetInt("Audio"), 0);
    engine::AudioSource& music = *PUX_Cat::AudioCtr::_instance->music;
    // Stopped first, so that music playing afterwards can only come from key F.
    music.Stop();
    Press(KeyCode::F);
    EXPECT_TRUE(music.IsPlaying());
    ASSERT_NE(music.clip, nullptr);
    EXPECT_EQ(music.clip->Name(), "bg");
}

// Key B leaves a record of a cat level no cat has; the next start empties that cell instead.
TEST_F(GMPanelTest, ABoardRecordOfAnUnknownLevelIsDroppedOnTheNextStart) {
    // Level 9 opens 12 cells, so cell 11, the one key B writes to, is part of the board.
    PlayerPrefs::SetInt("PUX_LV", 9);
    GoToCatHouse();
    Press(KeyCode::B);
    // Starts the scene again on the stored preferences, which now hold the unknown level 123.
    GoToCatHouse();
    EXPECT_NE(PlayerPrefs::GetInt("PUX_BallLv11"), 123);
    const int shown = PUX_DataManager::Instance().BallDatas().Get(11).lv;
    // The cell may be empty, which is -1, or may have received a new cat since the start. Both are
    // fine as long as the level is in the table.
    EXPECT_TRUE(shown == -1 || PUX_DataManager::Instance().BallTable().contains(shown)) << shown;
    // The good record in cell 0 must survive the dropping of the bad one.
    EXPECT_EQ(PUX_DataManager::Instance().BallDatas().Get(0).lv, 3);
}

TEST_F(GMPanelTest, WithoutTheFlagNeitherTheButtonNorTheKeysExist) {
    // Overrides the constructor's value and therefore has to come before the scene starts.
    testPanel = false;
    GoToCatHouse();
    EXPECT_EQ(engine::SceneManager::Find(kButton), nullptr);
    EXPECT_FALSE(HasTempTest());
    Press(KeyCode::A);
    Press(KeyCode::E);
    EXPECT_EQ(Game().Lv(), 1);
    EXPECT_EQ(Game().SpeedTime(), 0.0f);
}

// Both wipe every stored preference; the cat house starts again as a new player's, and nothing
// of the old progress is written back.
TEST_F(GMPanelTest, DeleteAndGuideRestartTheCatHouseOnAnEmptyStore) {
    for (const char* button : {"Delete", "Guide"}) {
        SCOPED_TRACE(button);
        // Progress that is easy to tell from a new player's, so a value that was kept or written
        // back shows up below.
        PlayerPrefs::SetInt("PUX_LV", 7);
        PlayerPrefs::SetString("PUX_Coin", "123456789");
        PlayerPrefs::SetInt("PUX_Diamond", 55);
        PlayerPrefs::SetString("PUX_Language", "language_Chinese");
        GoToCatHouse();
        OpenPanel();
        // Kept for comparison alone, to show that a new manager took over. It must not be
        // dereferenced after the restart.
        const PUX_Cat::PUX_GameManager* before = PUX_Cat::PUX_GameManager::_instance.Get();
        Click(std::string(kCard) + button);
        Step(90);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
        ASSERT_TRUE(PUX_Cat::PUX_GameManager::_instance);
        EXPECT_NE(PUX_Cat::PUX_GameManager::_instance.Get(), before);
        EXPECT_FALSE(PUX_Cat::PUX_GameManager::_instance->IsLoading());
        // The default is a new player's level, so a key that is absent and one written afresh both
        // pass.
        EXPECT_EQ(PlayerPrefs::GetInt("PUX_LV", 1), 1);
        // A new player starts with 20000 coins, so at most that much may be stored; the old
        // 123456789 would fail.
        EXPECT_LE(engine::BigInteger::Parse(PlayerPrefs::GetString("PUX_Coin", "20000")).value(), engine::BigInteger(20000));
        EXPECT_EQ(PlayerPrefs::GetInt("PUX_Diamond", 0), 0);
        EXPECT_NE(PlayerPrefs::GetInt("PUX_BallLv0", -1), 3);
        EXPECT_EQ(Game().Lv(), 1);
        EXPECT_LE(Game().Coin(), engine::BigInteger(20000));
        // The device's language again.
        EXPECT_EQ(PUX_DataManager::Instance().LoadedLanguage, "language_English");
        Quit();
        PlayerPrefs::DeleteAll();
        // The constructor ran once for both rounds, and the store has just been emptied, so the
        // cat and the guide mark are written again for the second button.
        PlayerPrefs::SetInt("PUX_BallLv0", 3);
        PlayerPrefs::SetInt("isGuide", 1);
    }
}

TEST_F(GMPanelTest, ThePanelAndItsButtonInEveryLanguageOnAPhoneAndATablet) {
    const std::pair<const char*, const char*> languages[] = {
        {"language_English", "en"}, {"language_Chinese", "zh-Hans"}, {"language_ChineseTraditional", "zh-Hant"}};
    for (const auto& [language, tag] : languages) {
        for (const auto& screen : testsupport::kLookScreens) {
            const std::string name = std::string(tag) + "-" + screen.name;
            SCOPED_TRACE(name);
            // Stored before the start, which is when the scene picks its language.
            PlayerPrefs::SetString("PUX_Language", language);
            GoToCatHouse(30, screen.width, screen.height);
            Step(10);
            // Taken before OpenPanel, since the panel and its dim would cover the button.
            Look("cathouse-gmbutton-" + name + ".png");
            OpenPanel();
            Step(10);
            Look("cathouse-gmpanel-" + name + ".png");
        }
    }
}

// Past the last level of the table (the Lv button gets there in a few taps, merges at level 60
// too) the board keeps every cell it had open.
TEST_F(GMPanelTest, PastTheLastLevelTheBoardKeepsAllItsCells) {
    PlayerPrefs::SetInt("PUX_LV", 60);
    // The same level as the cat in cell 0, so the two can be merged below. The cat in cell 11 sits
    // in the last of the twelve cells and would be lost if the board shrank.
    PlayerPrefs::SetInt("PUX_BallLv1", 3);
    PlayerPrefs::SetInt("PUX_BallLv11", 5);
    GoToCatHouse();
    OpenPanel();
    Click(std::string(kCard) + "Lv");
    ASSERT_EQ(Game().Lv(), 61);
    // The first press closes the level-up reward, the second the test panel, so the drag can reach
    // the board.
    PressBack();
    PressBack();
    Step(40);
    PUX_Cat::PUX_ItemManger& board = *PUX_Cat::PUX_ItemManger::_instance;
    // Open cells are split between the two lists, so their sum is the size of the board.
    EXPECT_EQ(board.ActiveList.size() + board.DisableList.size(), 12u);
    Drag("PUX_GameManager/MainPanel/UI/PUXSpace/Cell0/Item/Ball", "PUX_GameManager/MainPanel/UI/PUXSpace/Cell1/Item/Ball");
    Step(30);
    // Two cats of level 3 merge into one of level 4 in the cell they were dropped on.
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_BallLv1"), 4);
    EXPECT_EQ(board.ActiveList.size() + board.DisableList.size(), 12u);
    // The board is built again from the stored data at level 61, so the new start must also cope
    // with a level past the table.
    GoToCatHouse();
    PUX_Cat::PUX_ItemManger& again = *PUX_Cat::PUX_ItemManger::_instance;
    EXPECT_EQ(again.ActiveList.size() + again.DisableList.size(), 12u);
    EXPECT_EQ(PUX_DataManager::Instance().BallDatas().Get(11).lv, 5);
}

}  // namespace
}  // namespace cathousetest
