/*
 * Plays the merge board by dragging, clicking and stepping frames in the loaded scene, then
 * compares the levels held by its cells. The first four of the twelve cells are open; created cats
 * fill them in order, and -1 stands for an empty cell. A drop on a cat swaps or merges, a drop on
 * an empty cell moves, and a drop on the trash sells. Time passes through Step, 60 steps to a
 * second, which drives the opening of boxes and the income.
 */
#include <gtest/gtest.h>

#include <map>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Tips.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_Item;
using PUX_Cat::PUX_ItemManger;

class BoardTest : public CatHouseSceneFixture {
protected:
    void SetUp() override {
        GoToCatHouse();
        PUX_Cat::PUX_Tips::SetSink([this](const std::string& text) { tips.push_back(text); });
        ASSERT_TRUE(PUX_ItemManger::_instance);
    }
    void TearDown() override { PUX_Cat::PUX_Tips::SetSink(nullptr); }

    static PUX_ItemManger& Board() { return *PUX_ItemManger::_instance; }
    static PUX_Cat::PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }
    // The Item child stays in place when its cell is empty, so the component can be read for any
    // open cell.
    static PUX_Item& Cell(int i) {
        return *Board().cells[static_cast<std::size_t>(i)]->FindChild("Item")->GetComponent<PUX_Item>();
    }
    static std::string CellPath(int i) {
        return Board().cells[static_cast<std::size_t>(i)]->Path();
    }
    // The saved levels of the first `count` cells.
    static std::vector<int> Levels(int count = 4) {
        std::vector<int> levels;
        for (int i = 0; i < count; ++i) levels.push_back(Cell(i).record.lv);
        return levels;
    }

    // Just inside the bottom edge of a cell, below its cat.
    static engine::Vec2 BottomOf(const std::string& cell) {
        engine::Vec3 corners[4];
        Find(cell)->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, corners[0].y + 6};
    }

    // A new best cat opens its reward panel; the player closes it and the dim fades.
    void SetBestCat(int level) {
        Game().SetCubeMaxLv(level);
        PressBack();
        Step(40);
    }

    std::vector<std::string> tips;
};

TEST_F(BoardTest, ANewBoardIsEmptyWithTheFirstCellsFreeAndTheRestLocked) {
    EXPECT_EQ(Board().cells.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PUX_BallLv" + std::to_string(i), -1), -1);
        EXPECT_EQ(Board().cells[static_cast<std::size_t>(i)]->FindChild("unLock")->ActiveSelf(), i >= 4) << i;
    }
    // DisableList holds the open cells without a cat, here cells 0 to 3; the eight locked ones are
    // in neither list.
    EXPECT_EQ(Board().DisableList.size(), 4u);
    EXPECT_TRUE(Board().ActiveList.empty());
    Click(CellPath(6) + "/unLock");
    EXPECT_EQ(tips, std::vector<std::string>{"Reach level 4 to open this cell"});
}

TEST_F(BoardTest, DraggingMergesSwapsMovesAndSells) {
    ASSERT_TRUE(Board().CreateItem(3));
    ASSERT_TRUE(Board().CreateItem(3));
    ASSERT_TRUE(Board().CreateItem(5));
    EXPECT_EQ(Levels(), (std::vector<int>{3, 3, 5, -1}));
    // With 3 as the best cat, the merge into level 4 below is a new best, which opens a panel that
    // has to be closed before the next drag.
    SetBestCat(3);

    Drag(CellPath(0) + "/Item/Ball", CellPath(0) + "/Item/Ball");  // its own cell: nothing
    Drag(CellPath(0) + "/Item/Ball", CellPath(2) + "/Item/Ball");  // another level: swap
    EXPECT_EQ(Levels(), (std::vector<int>{5, 3, 3, -1}));

    const float expBefore = Game().EXP();
    Drag(CellPath(1) + "/Item/Ball", CellPath(2) + "/Item/Ball");  // same level: merge
    // The merge gets half a second before the levels are read, while swaps, moves and sales are
    // read straight away.
    Step(30);
    EXPECT_EQ(Levels(), (std::vector<int>{5, -1, 4, -1}));
    EXPECT_GT(Game().EXP(), expBefore);
    EXPECT_EQ(Game().CubeMaxLv(), 4);
    EXPECT_EQ(Game().GetAchieveLv(4), 1);
    EXPECT_EQ(Game().GetAchieveLv(10001), 1);
    PressBack();  // the new best cat's reward panel
    Step(40);

    Drag(CellPath(0) + "/Item/Ball", CellPath(3) + "/Cell(Clone)");  // an empty cell: move
    EXPECT_EQ(Levels(), (std::vector<int>{-1, -1, 4, 5}));
    DragTo(CellPath(3) + "/Item/Ball", BottomOf(CellPath(2)));  // an occupied cell's background: nothing
    EXPECT_EQ(Levels(), (std::vector<int>{-1, -1, 4, 5}));

    const engine::BigInteger coins = Game().Coin();
    const auto& cat = PUX_DataManager::Instance().BallTable().at(5);
    Drag(CellPath(3) + "/Item/Ball", "PUX_GameManager/MainPanel/UI/DownButtonList/DeleteIcon");  // sell
    EXPECT_EQ(Levels(), (std::vector<int>{-1, -1, 4, -1}));
    // The sale pays the table's base price for level 5, with nothing added for growth from
    // purchases.
    EXPECT_EQ(Game().Coin(), coins + PUX_Cat::PUX_Extension::GetBigInt(cat.goldPriceBase, cat.goldPriceWeight));

    // The board is saved as it stands and rebuilt the same after a restart.
    Quit();
    GoToCatHouse();
    EXPECT_EQ(Levels(), (std::vector<int>{-1, -1, 4, -1}));
}

TEST_F(BoardTest, DuringTheFirstRunGuideCatsMergeAndMoveButTheTrashSellsNothing) {
    // SetUp has already entered the scene as a returning player, so the test leaves, clears the
    // two saved keys and comes back as a new one.
    Quit();
    firstVisit = true;
    guideOverlay = false;
    engine::PlayerPrefs::DeleteKey("FirstInCat");
    engine::PlayerPrefs::DeleteKey("isGuide");
    GoToCatHouse();
    ASSERT_FALSE(Game().IsGuide());
    ASSERT_TRUE(Board().CreateItem(1));
    ASSERT_TRUE(Board().CreateItem(2));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 2, -1})) << "the guide's purchase, then ours";

    const engine::BigInteger coins = Game().Coin();
    Drag(CellPath(2) + "/Item/Ball", "PUX_GameManager/MainPanel/UI/DownButtonList/DeleteIcon");
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 2, -1}));
    EXPECT_EQ(Game().Coin(), coins);
    EXPECT_EQ(Find(CellPath(2) + "/Item/Ball")->LocalPosition().y, 40) << "back in its cell";

    Drag(CellPath(2) + "/Item/Ball", CellPath(3) + "/Cell(Clone)");
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, -1, 2}));
    Drag(CellPath(0) + "/Item/Ball", CellPath(1) + "/Item/Ball");
    Step(30);
    EXPECT_EQ(Levels(), (std::vector<int>{-1, 2, -1, 2}));
    PressBack();  // the new best cat's reward panel
    Step(40);
    // Every cat may be dragged again once a guided drag is over.
    Drag(CellPath(1) + "/Item/Ball", CellPath(3) + "/Item/Ball");
    Step(30);
    EXPECT_EQ(Levels(), (std::vector<int>{-1, -1, -1, 3}));
}

TEST_F(BoardTest, TheTopCatsOfTheTableDoNotMerge) {
    ASSERT_TRUE(Board().CreateItem(50));
    ASSERT_TRUE(Board().CreateItem(50));
    Drag(CellPath(0) + "/Item/Ball", CellPath(1) + "/Item/Ball");
    Step(30);
    EXPECT_EQ(Levels(2), (std::vector<int>{50, 50}));
    EXPECT_EQ(tips, std::vector<std::string>{"You already have the grandest cat!"});
}

TEST_F(BoardTest, GiftBoxesHoldLevelsDrawnFromTheHighestCat) {
    struct Case {
        bool high;
        int m;
        int n;
        int level;
    };
    // For m = 10 an ordinary box gives 4 up to n = 5, 5 from 6 to 35 and 6 from 36, while a high
    // box gives one level more for the same draw. With m = 25 a high box gives 17 at both ends of
    // the range of n.
    const Case cases[] = {{false, 1, 50, 0}, {true, 1, 50, 0},   {false, 3, 50, 1},  {true, 3, 50, 2},
                          {false, 10, 5, 4}, {false, 10, 6, 5},  {false, 10, 35, 5}, {false, 10, 36, 6},
                          {true, 10, 5, 5},  {true, 10, 36, 7},  {false, 25, 80, 15}, {false, 25, 81, 16},
                          {true, 25, 1, 17}, {true, 25, 100, 17}};
    for (const Case& c : cases)
        EXPECT_EQ(PUX_Item::DrawBoxLevel(c.high, c.m, c.n), c.level) << c.high << " " << c.m << " " << c.n;

    // With a seeded source the ordinary boxes of a level-10 cat hold 4, 5 and 6 about 5/30/65 %.
    Game().SetCubeMaxLv(10);
    Board().SeedRandom(7);
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i) {
        Cell(0).SetInsSurprise(Board().surprise2);
        ++counts[Cell(0).record.lv];
    }
    // Comes before the lookups, since operator[] would add a missing level to the map. Of 400
    // draws, 5, 30 and 65 % are 20, 120 and 260, and the margins leave room for chance.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[4], 20, 14);
    EXPECT_NEAR(counts[5], 120, 30);
    EXPECT_NEAR(counts[6], 260, 30);
    EXPECT_TRUE(Cell(0).IsSurprise());
    Step(11 * 60);  // a box opens by itself after 10 s
    EXPECT_FALSE(Cell(0).IsSurprise());
}

TEST_F(BoardTest, AFreedCellTakesAPendingHighBoxThatOpensByItself) {
    // At 25 a high box holds 17 for the lowest and the highest draw alike, so the expected level
    // needs no seed.
    SetBestCat(25);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Board().CreateItem(2));
    EXPECT_FALSE(Board().CreateItem(2));
    Game().SetHighAirOverFlow(1);
    // Selling the cat frees cell 1, and the waiting box takes it at once, bringing the count of
    // waiting boxes from 1 to 0.
    Drag(CellPath(1) + "/Item/Ball", "PUX_GameManager/MainPanel/UI/DownButtonList/DeleteIcon");
    EXPECT_EQ(Cell(1).record.lv, 17);
    EXPECT_TRUE(Cell(1).IsSurprise());
    EXPECT_EQ(Game().HighAirOverFlow(), 0);
    Step(11 * 60);
    EXPECT_FALSE(Cell(1).IsSurprise());
    // The level is settled when the box lands; opening it leaves the level as it was.
    EXPECT_EQ(Cell(1).record.lv, 17);
}

TEST_F(BoardTest, IncomeIsAddedEveryThreeSecondsWithEveryFactor) {
    // A reference into the shared table, so the figures are changed before the cats are created
    // from it.
    auto& cat = PUX_DataManager::Instance().BallTable().at(1);
    cat.goldRewardBase = 10;
    cat.goldRewardWeight = 0;
    cat.returnsTime = 2;
    ASSERT_TRUE(Board().CreateItem(1));
    ASSERT_TRUE(Board().CreateItem(1));
    // Two cats earning 10 every 2 seconds give 2 x 10 / 2 = 10 a second.
    EXPECT_EQ(Board().GetAllCoin(), 10);
    EXPECT_EQ(TextOf("PUX_GameManager/MainPanel/UI/Coin/SecCoin"), "10/s");

    const engine::BigInteger before = Game().Coin();
    // One frame past three seconds, so that a single payment of 3 x 10 has been made.
    Step(3 * 60 + 1);
    EXPECT_EQ(Game().Coin(), before + 30);

    Game().SetEarningsTimes(300);
    // Remaining earnings time multiplies the income by five: 10 x 5 = 50.
    EXPECT_EQ(Board().GetAllCoin(), 50);
    // Huge cats keep every digit of their income.
    cat.goldRewardBase = 1.5f;
    cat.goldRewardWeight = 100;
    // The level is set again after the table has changed, so that both cats earn by the new
    // figures.
    Cell(0).SetLv(1);
    Cell(1).SetLv(1);
    // A weight of 100 stands for 300 zeros, so the income is 2 x 1.5 / 2 x 5 = 7.5 times 10 to the
    // 300th, written as 75 / 10 to stay in whole numbers.
    EXPECT_EQ(Board().GetAllCoin(), engine::BigInteger::Pow(10, 300) * 75 / 10);
}

}  // namespace
}  // namespace cathousetest
