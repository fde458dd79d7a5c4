/*
 * Checks the level-up panel, the new-cat panel and the free-upgrade offer, from the numbers they
 * work out to what they pay. Two table tests call the panels' static functions directly, with no
 * scene. The others enter the cat house, bring a panel up through a merge, a purchase or a set
 * level, click its buttons, and compare the panel stack and balances before and after. A video
 * must be started by a click before it can be watched or skipped, and balances are read just
 * before the step they measure.
 */
#include <gtest/gtest.h>

#include <map>

#include "cathouse/core/PUX_Extension.h"
#include "cathouse/features/CompoundPanel.h"
#include "cathouse/features/LvUpPanel.h"
#include "cathouse/features/RewardPanelFixture.h"

namespace cathousetest {
namespace {

using PUX_Cat::LvUpPanel;
using PUX_Cat::PUX_PanelType;
using Types = std::vector<PUX_PanelType>;

// Each path ends in a slash so that a child's name can be appended directly.
constexpr const char* kLvUp = "PUX_GameManager/LvUpRawardPanel/BG/";
constexpr const char* kNewCat = "PUX_GameManager/NewCubeRawardPanel/BG/";
constexpr const char* kCompound = "PUX_GameManager/CompoundPanel/BG/";

class LevelRewardPanelsTest : public RewardPanelFixture {
protected:
    // Reads the badge's own active flag, so a panel lying over or under this one does not matter.
    static bool Shown(const std::string& badge) { return Find(std::string(kLvUp) + "Rewards/" + badge)->ActiveSelf(); }
    static float X(const std::string& badge) {
        return Find(std::string(kLvUp) + "Rewards/" + badge)->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }
};

// Two badges sit at -167 and 127, and one alone sits at 0. The new cell needs a free place as well
// as a level from 2 to 9: coins and 5 diamonds at level 2 leave it out, while no coins and 5
// diamonds at level 9 put it at -167 with the diamonds at 127.
TEST(LvUpBadges, TheRewardBadgesShareOneRowAndTheNewCellShowsOnlyForLevelsTwoToNine) {
    struct Case {
        bool coinIsZero;
        int diamonds;
        int level;
        // An empty value means the badge is not shown, so comparing the optionals checks
        // visibility and position together.
        std::optional<float> coin, diamond, cell;
    };
    const Case cases[] = {
        {true, 0, 2, {}, {}, 0.0f},          {true, 0, 10, {}, {}, {}},
        {false, 5, 2, -167.0f, 127.0f, {}},  {false, 5, 12, -167.0f, 127.0f, {}},
        {true, 5, 9, {}, 127.0f, -167.0f},   {true, 5, 1, {}, 0.0f, {}},
        {false, 0, 3, -167.0f, {}, 127.0f},  {false, 0, 10, 0.0f, {}, {}},
    };
    for (const Case& c : cases) {
        const LvUpPanel::Badges badges = LvUpPanel::LayOut(c.coinIsZero, c.diamonds, c.level);
        EXPECT_EQ(badges.coin, c.coin) << c.coinIsZero << " " << c.diamonds << " " << c.level;
        EXPECT_EQ(badges.diamond, c.diamond) << c.coinIsZero << " " << c.diamonds << " " << c.level;
        EXPECT_EQ(badges.cell, c.cell) << c.coinIsZero << " " << c.diamonds << " " << c.level;
    }
}

// The best levels tried lie on both sides of each change: 5 and 6, then 8 and 9.
TEST(CompoundLevels, TheStepGrowsWithTheBestCatInTheTablesShares) {
    struct Case {
        int maxLevel;
        std::map<int, int> counts;
    };
    const Case cases[] = {{5, {{1, 70}, {2, 30}}}, {6, {{2, 80}, {3, 20}}}, {8, {{2, 80}, {3, 20}}},
                          {9, {{2, 30}, {3, 70}}}, {40, {{2, 30}, {3, 70}}}};
    for (const Case& c : cases) {
        std::map<int, int> counts;
        // Each roll from 1 to 100 is used once, so the counts are exact percentages with no
        // randomness. At best level 5, 70 rolls give one level and 30 give two.
        for (int roll = 1; roll <= 100; ++roll) ++counts[PUX_Cat::CompoundPanel::RollLevels(c.maxLevel, roll)];
        EXPECT_EQ(counts, c.counts) << c.maxLevel;
    }
}

// A merge that reaches a new best cat and completes the level opens the new-cat panel and the
// level-up panel over it; the level-up pays its row once, or twice for a video.
TEST_F(LevelRewardPanelsTest, AMergeToANewBestCatThatCompletesTheLevelPaysBothPanels) {
    // Set before entering, so that level 3 is already known and the merged level 4 cat counts as
    // new.
    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 3);
    Enter();
    // With the earnings factor at 0 live income adds nothing, so later coin differences come from
    // the rewards alone.
    Game().SetEarnings(0);
    // Just short of a full level, so the experience from one merge completes it.
    Game().SetEXP(0.99f);
    ASSERT_TRUE(Board().CreateItem(3));
    ASSERT_TRUE(Board().CreateItem(3));
    Step(200);  // an income round has measured the two cats
    std::vector<int> threes;
    // The cats are found by level because the test does not assume which cells they were put in.
    for (int i = 0; i < 12; ++i)
        if (Cell(i).record.lv == 3) threes.push_back(i);
    ASSERT_EQ(threes.size(), 2u);
    Drag(CatPath(threes[0]), CatPath(threes[1]));
    Step(30);
    ASSERT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::NewCubeRaward, PUX_PanelType::LvUp}));

    // Level 2 pays 4000 times the board's coins a second and 14 diamonds.
    auto& panel = *Find("PUX_GameManager/LvUpRawardPanel")->GetComponent<LvUpPanel>();
    const engine::BigInteger coin = panel.CoinReward();
    // Needed beside the remainder check below, which a reward of 0 would also pass.
    EXPECT_GT(coin, engine::BigInteger(0));
    EXPECT_EQ(coin % 4000, engine::BigInteger(0));
    EXPECT_EQ(TextOf(std::string(kLvUp) + "LvIcon/Text"), "2");
    EXPECT_EQ(TextOf(std::string(kLvUp) + "Rewards/Coin/Text"), "+" + PUX_Cat::PUX_Extension::GetString(coin));
    EXPECT_EQ(TextOf(std::string(kLvUp) + "Rewards/Diamond/Text"), "+14");
    EXPECT_TRUE(Shown("Coin"));
    EXPECT_TRUE(Shown("Diamond"));
    // Level 2 is within the new cell's range, but coins and diamonds already fill both places.
    EXPECT_FALSE(Shown("CellSprite"));
    EXPECT_EQ(X("Coin"), -167);
    EXPECT_EQ(X("Diamond"), 127);

    const engine::BigInteger coins = Game().Coin();
    Click(std::string(kLvUp) + "GetButton");
    EXPECT_EQ(Game().Coin(), coins + coin);
    EXPECT_EQ(Game().Diamond(), 14);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::NewCubeRaward}));

    // The new cat follows the balances and pays its diamonds only for a video.
    const auto& cat = PUX_Cat::PUX_DataManager::Instance().BallTable().at(4);
    EXPECT_EQ(TextOf(std::string(kNewCat) + "lvname"), "LV.4 " + Text(cat.name));
    EXPECT_EQ(TextOf(std::string(kNewCat) + "Diamond/Text"), "14");
    // The level-up was paid while this panel lay beneath it, so its text must have changed after
    // it opened.
    EXPECT_EQ(TextOf(std::string(kNewCat) + "Coin/Text"), PUX_Cat::PUX_Extension::GetString(Game().Coin()));
    EXPECT_EQ(TextOf(std::string(kNewCat) + "AdsGetButton/icon/Text"), "+" + std::to_string(cat.diamondReward));
    Click(std::string(kNewCat) + "AdsGetButton");
    // The panel closes on the click, but the diamonds come only when the video ends.
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    WatchVideo();
    EXPECT_EQ(Game().Diamond(), 14 + cat.diamondReward);

    // The next level by video: both rewards twice; a second level-up while it shows only refreshes it.
    Game().SetLv(2);
    Game().SetLv(3);
    EXPECT_EQ(Stack(), (Types{PUX_PanelType::Main, PUX_PanelType::LvUp}));
    EXPECT_EQ(TextOf(std::string(kLvUp) + "LvIcon/Text"), "3");
    // Read again after the refresh, since the amount belongs to the level now shown.
    const engine::BigInteger coin3 = panel.CoinReward();
    const int diamonds3 = PUX_Cat::PUX_DataManager::Instance().LvTable().at(3).diamondReward;
    const engine::BigInteger before = Game().Coin();
    const int diamondsBefore = Game().Diamond();
    Click(std::string(kLvUp) + "AdsGetButton");
    // The click itself pays nothing; the doubled sum arrives whole at the end of the video.
    EXPECT_EQ(Game().Coin(), before);
    WatchVideo();
    EXPECT_EQ(Game().Coin(), before + coin3 * 2);
    EXPECT_EQ(Game().Diamond(), diamondsBefore + diamonds3 * 2);

    // Closing pays nothing.
    Game().SetLv(4);
    Click(std::string(kLvUp) + "Close");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    EXPECT_EQ(Game().Diamond(), diamondsBefore + diamonds3 * 2);
}

TEST_F(LevelRewardPanelsTest, TheThirtiethPurchaseOffersAFreeUpgradeThatAVideoPays) {
    Enter();
    Board().SeedRandom(11);
    // Brings the offer forward to the very next purchase instead of buying thirty cats.
    Board().RandomAdsUpLvSum = 1;
    PUX_Cat::PUX_DataManager::Instance().compound = 0;
    Click("PUX_GameManager/MainPanel/UI/DownButtonList/MakeButton");
    Step(10);
    ASSERT_EQ(Stack().back(), PUX_PanelType::CompoundFreeUpLv);
    const int levels = Find("PUX_GameManager/CompoundPanel")->GetComponent<PUX_Cat::CompoundPanel>()->Levels();
    // The newest cat is last in the active list, so this is the cell of the one just bought.
    const int bought = Board().ActiveList.back()->index;
    ASSERT_TRUE(levels == 1 || levels == 2) << levels;
    auto& data = PUX_Cat::PUX_DataManager::Instance();
    EXPECT_EQ(TextOf(std::string(kCompound) + "currentImage/Text"), "Lv.1 " + Text(data.BallTable().at(1).name));
    // The offer names the level reached, so a step of 2 from level 1 reads "Lv.3".
    EXPECT_EQ(TextOf(std::string(kCompound) + "NextImage/Text"),
              "Lv." + std::to_string(1 + levels) + " " + Text(data.BallTable().at(1 + levels).name));

    // Closing the video early keeps the offer open; watching it raises the cat.
    Click(std::string(kCompound) + "AdsButton");
    SkipVideo();
    EXPECT_EQ(Stack().back(), PUX_PanelType::CompoundFreeUpLv);
    EXPECT_EQ(Cell(bought).record.lv, 1);
    Click(std::string(kCompound) + "Close");
    EXPECT_EQ(Stack(), Types{PUX_PanelType::Main});
    Step(40);  // the dim fades with the panel

    // Both values are set again so that this purchase opens an offer too.
    Board().RandomAdsUpLvSum = 1;
    PUX_Cat::PUX_DataManager::Instance().compound = 0;
    Click("PUX_GameManager/MainPanel/UI/DownButtonList/MakeButton");
    Step(10);
    ASSERT_EQ(Stack().back(), PUX_PanelType::CompoundFreeUpLv);
    // Read anew, because the second offer makes its own roll and may differ from the first.
    const int second = Find("PUX_GameManager/CompoundPanel")->GetComponent<PUX_Cat::CompoundPanel>()->Levels();
    const int raised = Board().ActiveList.back()->index;
    Click(std::string(kCompound) + "AdsButton");
    WatchVideo();
    EXPECT_EQ(Cell(raised).record.lv, 1 + second);
    // Only the offer is ruled out here; which panel is on top instead is left open.
    EXPECT_NE(Stack().back(), PUX_PanelType::CompoundFreeUpLv);
}

TEST_F(LevelRewardPanelsTest, WithNoVideoTheLevelUpStaysOpenAndPaysNothing) {
    // Chosen before entering, where the ad service is set up.
    adsMode = engine::AdsMode::Never;
    Enter();
    Game().SetLv(2);
    const int diamonds = Game().Diamond();
    Click(std::string(kLvUp) + "AdsGetButton");
    // Comparing the whole list also proves that the toast appeared just once.
    EXPECT_EQ(tips, std::vector<std::string>{Text(2056)});
    EXPECT_EQ(Stack().back(), PUX_PanelType::LvUp);
    EXPECT_EQ(Game().Diamond(), diamonds);
}

}  // namespace
}  // namespace cathousetest
