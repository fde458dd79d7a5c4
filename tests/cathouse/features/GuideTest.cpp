// The first-run guide played as a new player meets it: it leads through buying a cat, merging
// two and opening the skins gallery, lets only the highlighted control take the pointer, offers a
// skip a few seconds into each step, and never comes back once done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/features/Guide.h"
#include "platform/device/AdsMode.h"
#include "services/AdsController.h"
#include "services/MonoHelper.h"
#include "support/LogCapture.h"

namespace cathousetest {
namespace {

using PUX_Cat::Guide;
using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

constexpr const char* kGuide = "PUX_GameManager/Guide";
constexpr const char* kUI = "PUX_GameManager/MainPanel/UI/";

class GuideTest : public CatHouseSceneFixture {
protected:
    GuideTest() { firstVisit = true; }

    static PUX_Cat::PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }
    static Guide* Current() { return Guide::_instance.Get(); }
    static int CurrentStep() { return Current() && Current()->guideConfig ? Current()->guideConfig->step : 0; }
    static bool SkipShown() {
        engine::Node* jump = engine::SceneManager::Find(std::string(kGuide) + "/jump");
        return jump != nullptr && jump->ActiveInHierarchy();
    }
    static std::string Dialog() { return TextOf(std::string(kGuide) + "/dialogBg/des"); }
    static std::string Words(int number) { return PUX_DataManager::Instance().Text(number); }
    static std::string CellPath(int i) {
        return PUX_Cat::PUX_ItemManger::_instance->cells[static_cast<std::size_t>(i)]->Path();
    }
    static std::vector<int> Levels() {
        std::vector<int> levels;
        for (int i = 0; i < 3; ++i)
            levels.push_back(engine::SceneManager::Find(CellPath(i) + "/Item")->GetComponent<PUX_Cat::PUX_Item>()->record.lv);
        return levels;
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60)); }
    // A tap at a screen point, as a finger would.
    void TapAt(engine::Vec2 at) {
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step(2);
    }
    void Tap(const std::string& path) { TapAt(ScreenCentreOf(path)); }
    // Starts the cat house and waits for the guide's first step.
    void Enter() {
        GoToCatHouse();
        Seconds(0.5f);
        ASSERT_NE(Current(), nullptr);
        ASSERT_EQ(CurrentStep(), 1);
    }
};

TEST_F(GuideTest, ANewPlayerBuysMergesAndOpensTheSkinsAndOnlyTheHighlightTakesThePointer) {
    Enter();
    // Step 1: the buy button.
    EXPECT_EQ(Dialog(), Words(1101));
    EXPECT_EQ(Levels(), (std::vector<int>{1, -1, -1})) << "the first cat comes with the visit";
    for (const char* elsewhere : {"DownButtonList/StoreButton", "DownButtonList/SkinButton", "RightButtonList/Turn",
                                  "DownButtonList/GameButton"})
        Tap(kUI + std::string(elsewhere));
    Step(20);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main}) << "taps outside the highlight do nothing";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
    EXPECT_FALSE(SkipShown());
    Seconds(3);
    EXPECT_TRUE(SkipShown());
    Tap(kUI + std::string("DownButtonList/MakeButton/MakeImage"));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, -1}));

    // Step 2, begun with that tap: merge on the second cell; the first cell's cat is not the one
    // to drag.
    EXPECT_EQ(CurrentStep(), 2);
    EXPECT_EQ(Dialog(), Words(1102));
    EXPECT_FALSE(SkipShown()) << "each step starts without the skip";
    Seconds(2.5f);
    EXPECT_FALSE(SkipShown()) << "no skip in the first 3 s of a step";
    Drag(CellPath(0) + "/Item/Ball", CellPath(1) + "/Item/Ball");
    Step(30);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, -1}));
    EXPECT_TRUE(SkipShown());
    Drag(CellPath(1) + "/Item/Ball", CellPath(0) + "/Item/Ball");
    Step(40);
    EXPECT_EQ(Levels(), (std::vector<int>{2, -1, -1}));
    ASSERT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::NewCubeRaward})) << "a new best cat";
    EXPECT_EQ(CurrentStep(), 2);
    Tap("PUX_GameManager/NewCubeRawardPanel/BG/GetButton");
    Step(40);

    // Step 3: the skins; closing the gallery ends the guide.
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_EQ(Dialog(), Words(1103));
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    Tap(kUI + std::string("DownButtonList/StoreButton"));
    Step(20);
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    Tap(kUI + std::string("DownButtonList/SkinButton"));
    Step(30);
    ASSERT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Skin}));
    Tap("PUX_GameManager/SkinPanel/BG/Close");
    Step(30);
    EXPECT_TRUE(Game().IsGuide());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(engine::SceneManager::Find(kGuide), nullptr);
    Tap(kUI + std::string("DownButtonList/StoreButton"));
    Step(20);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Store})) << "the whole screen plays again";

    // Never again, even where the cat house takes the player for a newcomer.
    Quit();
    engine::PlayerPrefs::DeleteKey("FirstInCat");
    GoToCatHouse();
    Seconds(1);
    EXPECT_EQ(Current(), nullptr);
}

// However the new-cat panel closes, the guide moves on once; a refused video closes nothing.
TEST_F(GuideTest, EveryButtonOfTheNewCatPanelMovesTheGuideOnOnceAsItCloses) {
    struct Case {
        const char* button;
        engine::AdsMode ads;
        bool closes;
    };
    for (const Case& press : {Case{"GetButton", engine::AdsMode::Always, true}, Case{"Close", engine::AdsMode::Always, true},
                              Case{"AdsGetButton", engine::AdsMode::Always, true},
                              Case{"AdsGetButton", engine::AdsMode::Never, false}, Case{"back", engine::AdsMode::Always, true}}) {
        engine::PlayerPrefs::DeleteAll();
        adsMode = press.ads;
        Enter();
        services::AdsController::DropInstance();
        services::MonoHelper::InitAds();
        Tap(kUI + std::string("DownButtonList/MakeButton/MakeImage"));
        Drag(CellPath(1) + "/Item/Ball", CellPath(0) + "/Item/Ball");
        Step(40);
        ASSERT_EQ(Stack().back(), PUX_PanelType::NewCubeRaward) << press.button;
        if (std::string(press.button) == "back")
            PressBack();
        else
            Tap(std::string("PUX_GameManager/NewCubeRawardPanel/BG/") + press.button);
        Step(40);
        EXPECT_EQ(CurrentStep(), press.closes ? 3 : 2) << press.button;
        EXPECT_EQ(Stack().back() == PUX_PanelType::NewCubeRaward, !press.closes) << press.button;
        Quit();
        services::AdsController::DropInstance();
    }
}

TEST_F(GuideTest, AnUnfinishedGuideStartsAgainFromTheFirstStepAndTheSkipEndsIt) {
    Enter();
    Tap(kUI + std::string("DownButtonList/MakeButton/MakeImage"));
    ASSERT_EQ(CurrentStep(), 2);
    // The step is not kept: a newcomer again (the test panel clears every preference but the
    // game's own) meets step 1.
    Quit();
    engine::PlayerPrefs::DeleteKey("FirstInCat");
    Enter();
    EXPECT_EQ(Dialog(), Words(1101));
    Seconds(3.1f);
    ASSERT_TRUE(SkipShown());
    EXPECT_EQ(TextOf(std::string(kGuide) + "/jump/Text"), Words(1016) + " >> ");
    Tap(std::string(kGuide) + "/jump");
    Step(5);
    EXPECT_TRUE(Game().IsGuide());
    EXPECT_EQ(engine::SceneManager::Find(kGuide), nullptr);
    // The board's own rules are back: the trash can sells.
    Drag(CellPath(0) + "/Item/Ball", kUI + std::string("DownButtonList/DeleteIcon"));
    Step(20);
    EXPECT_EQ(Levels()[0], -1);
}

// The dialog keeps its place on the reference screen: posx 100 and posy 200 reference units from
// the centre are that many pixels times the screen's size over the reference size.
TEST_F(GuideTest, TheDialogPositionScalesWithTheScreen) {
    const std::filesystem::path mods = DataFolder() / "mods";
    std::filesystem::create_directories(mods / "Table");
    std::ofstream(mods / "Table" / "KEB_guide.txt")
        << "[\n{\"step\":1,\"desc\":1101,\"posx\":100,\"posy\":200},\n{\"step\":2,\"desc\":1102,\"posx\":0,\"posy\":0},\n"
           "{\"step\":3,\"desc\":1103,\"posx\":0,\"posy\":0}\n]";
    auto roots = engine::Resources::Roots();
    roots.insert(roots.begin(), mods);
    engine::Resources::SetRoots(roots);
    struct Case {
        int width, height;
        engine::Vec2 offset;  // pixels from the screen's centre
    };
    for (const Case& screen : {Case{540, 960, {50, 100}}, Case{2160, 1920, {200, 200}}, Case{768, 1024, {71.1f, 106.7f}}}) {
        engine::PlayerPrefs::DeleteAll();
        GoToCatHouse(30, screen.width, screen.height);
        Seconds(0.5f);
        ASSERT_EQ(CurrentStep(), 1) << screen.width;
        const engine::Vec2 at = ScreenCentreOf(std::string(kGuide) + "/dialogBg");
        EXPECT_NEAR(at.x - static_cast<float>(screen.width) / 2, screen.offset.x, 0.5f) << screen.width;
        EXPECT_NEAR(at.y - static_cast<float>(screen.height) / 2, screen.offset.y, 0.5f) << screen.width;
        Quit();
    }
}

// A guide table that cannot lead the player leaves the cat house to its own rules.
TEST_F(GuideTest, ABadGuideTableSkipsTheGuideCleanly) {
    const std::string good = "[\n{\"step\":1,\"desc\":1101,\"posx\":0,\"posy\":-250},\n"
                             "{\"step\":2,\"desc\":1102,\"posx\":0,\"posy\":-170},\n"
                             "{\"step\":3,\"desc\":1103,\"posx\":0,\"posy\":-250}\n]";
    struct Case {
        const char* what;
        std::string text;  // empty: no table at all
        bool runs;
    };
    const Case cases[] = {
        {"missing", "", false},
        {"garbage", std::string("\x00\xff{[\"\n,\x7f\n\n", 10), false},
        {"a step's line damaged", "[\n{\"step\":1,\"desc\":1101,\"posx\":0,\"posy\":0},\n{\"step\":2,\"desc\":\n"
                                  "{\"step\":3,\"desc\":1103,\"posx\":0,\"posy\":0}\n]", false},
        {"a stray line among whole steps", good.substr(0, good.size() - 1) + "{oops\n]", true},
    };
    const std::filesystem::path mods = DataFolder() / "mods";
    auto roots = engine::Resources::Roots();
    // Without a table: the game's own folders, each seen through one that hides the guide table.
    for (const Case& table : cases) {
        std::filesystem::remove_all(mods);
        std::filesystem::create_directories(mods / "Table");
        std::vector<std::filesystem::path> searched = {mods};
        if (table.text.empty()) {
            for (const auto& root : roots) {
                const std::filesystem::path view = mods / ("view" + std::to_string(searched.size()));
                std::filesystem::create_directories(view / "Table");
                for (const auto& entry : std::filesystem::directory_iterator(root))
                    if (entry.path().filename() != "Table") std::filesystem::create_symlink(entry.path(), view / entry.path().filename());
                if (std::filesystem::exists(root / "Table"))
                    for (const auto& entry : std::filesystem::directory_iterator(root / "Table"))
                        if (entry.path().stem() != "KEB_guide")
                            std::filesystem::create_symlink(entry.path(), view / "Table" / entry.path().filename());
                searched.push_back(view);
            }
        } else {
            std::ofstream(mods / "Table" / "KEB_guide.txt", std::ios::binary) << table.text;
            searched.insert(searched.end(), roots.begin(), roots.end());
        }
        engine::Resources::SetRoots(searched);
        engine::PlayerPrefs::DeleteAll();
        testsupport::LogCapture log(4096);
        GoToCatHouse();
        Seconds(0.5f);
        EXPECT_EQ(Current() != nullptr, table.runs) << table.what;
        EXPECT_EQ(Game().IsGuide(), !table.runs) << table.what;
        EXPECT_TRUE(log.Contains("KEB_guide")) << table.what;
        if (!table.runs) {
            Tap(kUI + std::string("DownButtonList/StoreButton"));
            Step(20);
            EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::Store})) << table.what;
        }
        Quit();
    }
    engine::Resources::SetRoots(roots);
}

}  // namespace
}  // namespace cathousetest
