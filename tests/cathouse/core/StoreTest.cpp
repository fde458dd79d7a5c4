/*
 * Plays the store and the make button inside the loaded cat-house scene and checks prices,
 * refusals and drawn levels. The tests read and set the live PUX_DataManager and PUX_ItemManger,
 * which SetUp brings up by entering the scene, and use Find and Click for the nodes a player sees.
 * A purchase spends from the game data, counts towards later prices and fills a cell, so a free
 * cell matters as much as money. Messages are collected through the tips sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_MainPanelCtr.h"
#include "cathouse/core/PUX_StoreCubeItem.h"
#include "cathouse/core/PUX_StorePanel.h"
#include "cathouse/core/PUX_Tips.h"

namespace cathousetest {
namespace {

using PUX_Cat::MoneyType;
using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_Extension;
using PUX_Cat::PUX_PanelType;

class StoreTest : public CatHouseSceneFixture {
protected:
    void SetUp() override {
        GoToCatHouse();
        PUX_Cat::PUX_Tips::SetSink([this](const std::string& text) { tips.push_back(text); });
    }
    // The sink's lambda holds this, so it has to be cleared before the fixture object goes away.
    void TearDown() override { PUX_Cat::PUX_Tips::SetSink(nullptr); }

    static PUX_Cat::PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }
    // Levels count from 1, while the row nodes in the scroll view count from 0: level 22 is child
    // 21.
    static PUX_Cat::PUX_StoreCubeItem& Row(int level) { return *PUX_DataManager::Instance().StoreCubeList().at(level); }
    static PUX_Cat::PUX_StorePanel& Store() {
        return *PUX_DataManager::Instance().PanelDic()[PUX_PanelType::Store].As<PUX_Cat::PUX_StorePanel>();
    }
    static void EmptyBoard() {
        for (auto& item : PUX_Cat::PUX_ItemManger::_instance->ItemList)
            if (item && item->IsUnlocked()) item->SetUpNull();
    }
    // The state of rows 1..count as letters: c coin, d diamond, a video, - locked.
    static std::string States(int count) {
        std::string out;
        // The enum's number indexes the string, so the letters must follow the order of
        // MoneyType's values: 0 gives c, 1 gives d, 2 gives a and 3 gives the dash.
        for (int level = 1; level <= count; ++level) out += "cda-"[static_cast<int>(Row(level).GetMoneyType())];
        return out;
    }

    std::vector<std::string> tips;
};

TEST_F(StoreTest, RowsAreBoughtWithWhatTheHighestCatAllows) {
    ASSERT_EQ(PUX_DataManager::Instance().StoreCubeList().size(), 50u);
    EXPECT_EQ(States(8), "c-------");
    // From 6 up, rows m-3 and m-2 cost diamonds and rows from m-1 on are locked. For m = 10, rows
    // 1 to 4 and 6 take coins, row 5 a video, and rows 7 and 8 diamonds.
    const std::pair<int, const char*> cases[] = {{1, "c---------------------"},  {6, "ccdd------------------"},
                                                 {7, "cccdd-----------------"},  {10, "ccccacdd--------------"},
                                                 {16, "cccccccccaccdd--------"}, {20, "cccccccccccccaccdd----"}};
    for (const auto& [m, states] : cases) {
        Store().ApplyStates(m);
        EXPECT_EQ(States(22), states) << m;
    }
    // The row shows its state: a locked row greys the cat out and hides its price.
    engine::Node* locked = Find("PUX_GameManager/StorePanel/BG/commodityView/Viewport/Content")->GetChild(21);
    EXPECT_FALSE(locked->Find("BuyButton/price")->ActiveSelf());
    EXPECT_TRUE(locked->Find("Cube/mask")->ActiveSelf());
}

TEST_F(StoreTest, CoinPricesGrowWithEveryPurchaseAndShrinkWithTheDiscount) {
    auto& row = Row(1);
    const auto& cat = PUX_DataManager::Instance().BallTable().at(1);
    const engine::BigInteger base = PUX_Extension::GetBigInt(cat.goldPriceBase, cat.goldPriceWeight);
    EXPECT_EQ(row.Price, base);

    const engine::BigInteger coins = Game().Coin();
    ASSERT_TRUE(row.OnClickStoreBuy());
    EXPECT_EQ(Game().Coin(), coins - base);
    EXPECT_EQ(Game().GetNumBuyLv(1), 1);
    // The growth starts from the price just paid, and the cat's own index sets its rate.
    const engine::BigInteger grown = PUX_Extension::GetIndexValue(cat.index, base);
    EXPECT_EQ(row.Price, grown);
    auto* board = PUX_Cat::PUX_ItemManger::_instance.Get();
    ASSERT_FALSE(board->ActiveList.empty());
    EXPECT_TRUE(board->ActiveList.front()->IsSurprise());  // a store box, opening by itself

    Game().SetDiscountNum(0.8f);
    EXPECT_EQ(row.Price, PUX_Extension::GetIndexValue(0.8f, grown));
    engine::Node* shown = Find("PUX_GameManager/StorePanel/BG/commodityView/Viewport/Content")->GetChild(0);
    EXPECT_TRUE(shown->FindChild("discount")->ActiveSelf());
    EXPECT_EQ(shown->Find("discount/Text")->GetComponent<engine::Text>()->GetText(), "20%\noff");

    // The next visit reads the purchases and the discount back.
    Quit();
    GoToCatHouse();
    EXPECT_EQ(Row(1).Price, PUX_Extension::GetIndexValue(0.8f, grown));
}

TEST_F(StoreTest, RefusedPurchasesSayWhyAndChangeNothing) {
    // With 10 as the highest cat, row 7 costs diamonds, row 5 a video and row 1 coins.
    Store().ApplyStates(10);
    EmptyBoard();
    const engine::BigInteger coins = Game().Coin();

    EXPECT_FALSE(Row(7).OnClickStoreBuy());  // diamonds, none owned
    EXPECT_FALSE(Row(5).OnClickStoreBuy());  // a video, none available
    Game().SetCoin(0);
    EXPECT_FALSE(Row(1).OnClickStoreBuy());  // the first time short of coins: the free-coin panel
    EXPECT_EQ(Stack().back(), PUX_PanelType::FreeCoin);
    EXPECT_FALSE(Row(1).OnClickStoreBuy());  // the second time: a message
    // With the money back and four cats in the four open cells, the full board is the one thing
    // left to refuse the purchase.
    Game().SetCoin(coins);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(PUX_Cat::PUX_ItemManger::_instance->CreateItem(1));
    EXPECT_FALSE(Row(1).OnClickStoreBuy());  // no free cell
    // Five refusals give four messages, because the first one for lack of coins opens a panel
    // instead.
    EXPECT_EQ(tips, (std::vector<std::string>{"Not enough diamonds", "No video right now. Please try again later.",
                                              "Not enough coins", "No free cell on the board"}));
    EXPECT_EQ(Game().Coin(), coins);
    EXPECT_EQ(Game().GetNumBuyLv(1), 0);

    Game().SetDiamond(100);
    EmptyBoard();
    ASSERT_TRUE(Row(7).OnClickStoreBuy());
    EXPECT_EQ(Game().Diamond(), 100 - Row(7).diamondPrice);
}

TEST_F(StoreTest, TheMakeButtonBuysTheNextCatAndDrawsTheOneAfter) {
    // Each entry is the highest level, a draw number and the level expected, with several draws on
    // both sides of a limit: at 7, a draw of 15 gives level 3, 16 gives 2 and 46 gives 1.
    const std::pair<std::pair<int, int>, int> draws[] = {
        {{3, 99}, 1}, {{6, 1}, 2},  {{7, 15}, 3},  {{7, 16}, 2},  {{7, 46}, 1},  {{8, 20}, 4},  {{8, 45}, 3},
        {{8, 46}, 1}, {{12, 15}, 8}, {{12, 50}, 7}, {{12, 80}, 5}, {{12, 81}, 4}};
    for (const auto& [input, level] : draws)
        EXPECT_EQ(PUX_Cat::PUX_MainPanelCtr::DrawMakeLevel(input.first, input.second), level)
            << input.first << " " << input.second;

    auto* ctr = Find("PUX_GameManager/MainPanel")->GetComponent<PUX_Cat::PUX_MainPanelCtr>();
    ASSERT_NE(ctr, nullptr);
    Click("PUX_GameManager/MainPanel/UI/DownButtonList/MakeButton");
    auto* board = PUX_Cat::PUX_ItemManger::_instance.Get();
    ASSERT_EQ(board->ActiveList.size(), 1u);
    EXPECT_FALSE(board->ActiveList.front()->IsSurprise());  // the cat itself
    EXPECT_EQ(board->ActiveList.front()->record.lv, 1);

    // No level is drawn more than six times in a row.
    Game().SetCubeMaxLv(12);
    board->SeedRandom(3);
    int run = 0;
    int longest = 0;
    int last = 0;
    for (int i = 0; i < 600; ++i) {
        ctr->ChooseNextMakeLv();
        run = Game().NextMakeLv() == last ? run + 1 : 1;
        last = Game().NextMakeLv();
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 6);
    // The lower bound shows that repeats do happen, so the limit of six is not met merely by never
    // drawing a level twice.
    EXPECT_GE(longest, 3);
}

TEST_F(StoreTest, TheThirtiethPurchaseOffersAFreeUpgrade) {
    int offers = 0;
    PUX_Cat::EventCenter::AddListener(PUX_Cat::EventType::OnCompound,
                                      PUX_Cat::CallBack<PUX_Cat::PUX_Item*>([&](PUX_Cat::PUX_Item* item) {
                                          ++offers;
                                          EXPECT_NE(item, nullptr);
                                      }));
    auto* board = PUX_Cat::PUX_ItemManger::_instance.Get();
    auto* ctr = Find("PUX_GameManager/MainPanel")->GetComponent<PUX_Cat::PUX_MainPanelCtr>();
    // Fixes the threshold, which is drawn anew after an offer, so that this offer falls on a known
    // purchase.
    board->RandomAdsUpLvSum = 30;
    // 10 to the 40th, so that thirty purchases don't run out of coins.
    Game().SetCoin(*engine::BigInteger::Parse("1" + std::string(40, '0')));
    for (int i = 0; i < 30; ++i) {
        // The open cells would fill up after a few purchases, so the board is cleared first. The
        // last round skips this, and the thirtieth purchase finds the cat of the twenty-ninth
        // still there.
        if (i < 29) EmptyBoard();
        ctr->Make();
        EXPECT_EQ(offers, i == 29 ? 1 : 0) << i;
    }
    // After the offer the count starts again from 0 and a new threshold from 30 to 70 is set.
    EXPECT_EQ(PUX_DataManager::Instance().compound, 0);
    EXPECT_GE(board->RandomAdsUpLvSum, 30);
    EXPECT_LE(board->RandomAdsUpLvSum, 70);
}

}  // namespace
}  // namespace cathousetest
