/*
 * Plays the store's privilege tab in the full scene: an earnings track and a discount track, each
 * sold level by level. Most tests set coins or levels through Game(), tap rows by their node path,
 * and compare the effects, texts and red dots with the table's records. BuffLv and DiscountLv hold
 * the next level to buy, not the last one bought. Quit followed by GoToCatHouse acts as a restart,
 * which separates what is saved from what lasts for one visit. The last test replaces the level
 * table with a faulty one and loads the scene again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_PrivilegeItem.h"
#include "cathouse/core/PUX_StoreCubeItem.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/ui/Button.h"
#include "platform/io/Resources.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_Extension;

constexpr const char* kStore = "PUX_GameManager/StorePanel/BG/";
// The closing slash lets row names be appended directly. Find is also given this path as it stands
// to reach the list node itself.
constexpr const char* kRows = "PUX_GameManager/StorePanel/BG/privilegeView/Viewport/Content/";
constexpr const char* kStoreDot = "PUX_GameManager/MainPanel/UI/DownButtonList/StoreButton/red";

// The privilege tab of the store, played by tapping its rows, on a board without cats (so no
// income moves the coins) unless a test puts one there.
class PrivilegeTest : public CatHouseSceneFixture {
protected:
    void SetUp() override {
        GoToCatHouse();
        PUX_Cat::PUX_Tips::SetSink([this](const std::string& text) { tips.push_back(text); });
    }
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { PUX_Cat::PUX_Tips::SetSink(nullptr); }

    static PUX_Cat::PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }
    // Levels count from 1, as in the row names: Buff(1) belongs to buffItem1.
    static PUX_Cat::PUX_PrivilegeItem& Buff(int level) { return *PUX_DataManager::Instance().BuffDict().at(level); }
    static PUX_Cat::PUX_PrivilegeItem& Discount(int level) { return *PUX_DataManager::Instance().DiscountDict().at(level); }

    void OpenPrivileges() {
        Click("PUX_GameManager/MainPanel/UI/DownButtonList/StoreButton");
        // Gives the store time to open before the tab inside it is tapped.
        Step(30);
        Click(std::string(kStore) + "privilegeButton");
        Step(5);
    }
    // Taps the row's real button, so the privilege tab has to be open first; call OpenPrivileges
    // before this.
    void Buy(const std::string& row) {
        Click(kRows + row + "/BuyButton");
        Step(2);
    }
    static bool Shown(const std::string& path) { return Find(path)->ActiveInHierarchy(); }
    static std::string RowText(const std::string& row, const std::string& part) { return TextOf(kRows + row + "/" + part); }
    // Reads the text from the other tab, which also works while that tab is hidden behind the
    // privileges.
    static std::string FirstCatPrice() {
        return TextOf(std::string(kStore) + "commodityView/Viewport/Content/StoreCubeItem/BuyButton/price");
    }

    std::vector<std::string> tips;
};

TEST_F(PrivilegeTest, EachLevelReplacesTheEffectOfTheOneBeforeAndTooFewCoinsChangeNothing) {
    auto* board = PUX_Cat::PUX_ItemManger::_instance.Get();
    ASSERT_TRUE(board->CreateItem(3));
    // Taken before any purchase, this is the income at 100% against which both levels are
    // measured.
    const engine::BigInteger plain = board->GetAllCoin();
    ASSERT_GT(plain, 0);
    // 10^30 coins, so that the four purchases below cannot fail for lack of money.
    Game().SetCoin(*engine::BigInteger::Parse("1" + std::string(30, '0')));
    OpenPrivileges();

    const engine::BigInteger coins = Game().Coin();
    Buy("buffItem1");
    EXPECT_FLOAT_EQ(Game().Earnings(), 1.1f);
    // Multiplies before dividing, so the whole-number result is cut once, at the end.
    EXPECT_EQ(board->GetAllCoin(), plain * 110 / 100);
    Buy("buffItem2");
    EXPECT_FLOAT_EQ(Game().Earnings(), 1.2f);  // the level's total, not 1.1 x 1.1
    EXPECT_EQ(board->GetAllCoin(), plain * 120 / 100);
    // Levels 1 and 2 are bought, so 3 is the next one for sale.
    EXPECT_EQ(Game().BuffLv(), 3);

    const auto& cat = PUX_DataManager::Instance().BallTable().at(1);
    const engine::BigInteger base = PUX_Extension::GetBigInt(cat.goldPriceBase, cat.goldPriceWeight);
    Buy("discountItem1");
    // The record holds the share taken off, while DiscountNum holds the share still to pay: 0.05
    // off would be 0.95.
    const float first = 1 - Discount(1).record.effectValue;
    EXPECT_FLOAT_EQ(Game().DiscountNum(), first);
    EXPECT_EQ(PUX_DataManager::Instance().StoreCubeList().at(1)->Price, PUX_Extension::GetIndexValue(first, base));
    Buy("discountItem2");
    const float second = 1 - Discount(2).record.effectValue;
    EXPECT_FLOAT_EQ(Game().DiscountNum(), second);
    // Taken off the full price, not off the price of the level before.
    EXPECT_EQ(PUX_DataManager::Instance().StoreCubeList().at(1)->Price, PUX_Extension::GetIndexValue(second, base));
    EXPECT_EQ(Game().DiscountLv(), 3);
    // Exactly the four listed prices are gone, so a discount on cats does not make the privileges
    // cheaper.
    EXPECT_EQ(Game().Coin(), coins - Buff(1).price - Buff(2).price - Discount(1).price - Discount(2).price);
    EXPECT_TRUE(tips.empty());

    // One coin short of the next level: a message, and nothing moves.
    const engine::BigInteger shortOf = Buff(3).price - 1;
    Game().SetCoin(shortOf);
    Buy("buffItem3");
    EXPECT_EQ(tips, std::vector<std::string>{"Not enough coins"});
    EXPECT_EQ(Game().Coin(), shortOf);
    EXPECT_FLOAT_EQ(Game().Earnings(), 1.2f);
    EXPECT_EQ(Game().BuffLv(), 3);
    // A level already bought does not sell again, which would take the effect back down.
    Game().SetCoin(coins);
    // Called directly, because the button of a bought row no longer reacts to taps. The purchase
    // itself has to refuse as well.
    EXPECT_FALSE(Buff(1).OnClickBuy());
    EXPECT_FLOAT_EQ(Game().Earnings(), 1.2f);
}

// 2.1 is a hair under 2.1 in floats: the eleventh level still pays and reads a whole 210%.
TEST_F(PrivilegeTest, EveryEarningsLevelPaysAndShowsItsWholePercentage) {
    auto* board = PUX_Cat::PUX_ItemManger::_instance.Get();
    ASSERT_TRUE(board->CreateItem(20));
    // Read before the loop, since each purchase changes the income and all the expected values
    // start from the unboosted one.
    const engine::BigInteger plain = board->GetAllCoin();
    ASSERT_GE(plain, 1000);  // enough for a single percent to show
    // Enough to buy all twenty levels in a row without topping up.
    Game().SetCoin(*engine::BigInteger::Parse("1" + std::string(300, '0')));
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Buff(level).OnClickBuy());
        // Worked out in whole numbers to keep the expectation exact: level 11 gives 100 + 110 =
        // 210.
        const int percent = 100 + 10 * level;
        EXPECT_EQ(board->GetAllCoin(), plain * percent / 100);
        EXPECT_EQ(TextOf("PUX_GameManager/MainPanel/UI/Earnings/Text"), "Earnings " + std::to_string(percent) + "%");
    }
}

TEST_F(PrivilegeTest, RowsShowWhatTheyDoAndTheirStateWithTheLevelsToBuyFirst) {
    Game().SetCoin(*engine::BigInteger::Parse("1" + std::string(30, '0')));
    // Setting the next level to 3 makes buff levels 1 and 2 bought, 3 for sale and 4 to 20 locked,
    // all without paying.
    Game().SetBuffLv(3);
    Game().SetDiscountLv(2);
    OpenPrivileges();
    EXPECT_EQ(RowText("buffItem3", "lv"), "More earnings Lv.3");
    // The text shows the level's total, 3 x 10%, not the step gained over level 2.
    EXPECT_EQ(RowText("buffItem3", "lv/des"), "Cats earn 30% more");
    EXPECT_EQ(RowText("buffItem3", "icon/Text"), "30%");
    EXPECT_EQ(Find(std::string(kRows) + "buffItem3/icon")->GetComponent<engine::Image>()->sprite->Name(), "buff");
    EXPECT_EQ(Find(std::string(kRows) + "discountItem2/icon")->GetComponent<engine::Image>()->sprite->Name(), "discount");

    struct Expected {
        const char* row;
        bool canBuy;
        const char* status;
        bool lock;
    };
    // One row for sale, one locked and one bought from each track, so both tracks are held to the
    // same rules.
    const Expected rows[] = {{"buffItem3", true, "", false},         {"discountItem2", true, "", false},
                             {"buffItem4", false, "Locked", true},   {"discountItem20", false, "Locked", true},
                             {"buffItem2", false, "Bought", false},  {"discountItem1", false, "Bought", false}};
    for (const auto& [row, canBuy, status, lock] : rows) {
        SCOPED_TRACE(row);
        const std::string button = std::string(kRows) + row + "/BuyButton";
        EXPECT_EQ(Find(button)->GetComponent<engine::Button>()->interactable, canBuy);
        // The sprite names run against intuition: "storeLock" belongs to the row that can be
        // bought, "storeUnlock" to locked and bought rows alike.
        EXPECT_EQ(Find(button)->GetComponent<engine::Image>()->sprite->Name(), canBuy ? "storeLock" : "storeUnlock");
        EXPECT_EQ(Shown(button + "/icon"), canBuy);
        EXPECT_EQ(Shown(button + "/price"), canBuy);
        EXPECT_EQ(Shown(button + "/cantOrAlreayTxt"), !canBuy);
        // For a row on sale the status text is hidden, so its content does not matter and is not
        // compared.
        if (!canBuy) {
            EXPECT_EQ(TextOf(button + "/cantOrAlreayTxt"), status);
        }
        EXPECT_EQ(Shown(button + "/unLock"), lock);
    }
    EXPECT_EQ(RowText("buffItem3", "BuyButton/price"), PUX_Extension::GetString(Buff(3).price));

    // The levels to buy lead the list, then the levels to come, then the levels bought.
    engine::Node* list = Find(kRows);
    // Twenty levels in each of the two tracks.
    ASSERT_EQ(list->ChildCount(), 40);
    std::vector<std::string> order;
    for (int i = 0; i < list->ChildCount(); ++i) order.push_back(list->GetChild(i)->Name());
    EXPECT_EQ(order[0], "discountItem2");
    EXPECT_EQ(order[1], "buffItem3");
    EXPECT_EQ(order[2], "buffItem4");
    // Positions 2 to 18 hold the 17 locked buff levels 4 to 20, so the locked discounts start at
    // 19. Their 18 rows end at 36, and the bought rows fill 37 to 39.
    EXPECT_EQ(order[19], "discountItem3");
    EXPECT_EQ(order[37], "buffItem1");
    EXPECT_EQ(order[39], "discountItem1");

    // A finished track shows every level bought and sells nothing.
    Game().SetBuffLv(21);
    // 21 is one past the last level, so no buff row is left for sale or locked.
    for (int level = 1; level <= 20; ++level) EXPECT_EQ(RowText("buffItem" + std::to_string(level), "BuyButton/cantOrAlreayTxt"), "Bought");
    // With no buff level to sell, the one discount on sale still leads the list.
    EXPECT_EQ(list->GetChild(0)->Name(), "discountItem2");
}

TEST_F(PrivilegeTest, TheRedDotsLightOnTheNextCoinChangeExactlyWhileALevelIsAffordable) {
    const std::string tabDot = std::string(kStore) + "privilegeButton/red";
    // One coin short of the first buff level must leave both dots dark.
    Game().SetCoin(Buff(1).price - 1);
    // ActiveSelf rather than Shown: the store is closed here, so its tab dot could not be active
    // in the hierarchy even when lit.
    EXPECT_FALSE(Find(tabDot)->ActiveSelf());
    EXPECT_FALSE(Find(kStoreDot)->ActiveSelf());
    Game().SetCoin(Buff(1).price);
    EXPECT_TRUE(Find(tabDot)->ActiveSelf());
    EXPECT_TRUE(Find(kStoreDot)->ActiveSelf());

    // Buying spends every coin: nothing else is affordable, both dots go out.
    OpenPrivileges();
    Buy("buffItem1");
    // The balance was exactly the price of this level, so the purchase leaves zero.
    EXPECT_EQ(Game().Coin(), 0);
    EXPECT_FALSE(Find(tabDot)->ActiveSelf());
    EXPECT_FALSE(Find(kStoreDot)->ActiveSelf());
    // The other track's next level lights them again.
    Game().SetCoin(Discount(1).price);
    EXPECT_TRUE(Find(tabDot)->ActiveSelf());
    EXPECT_TRUE(Find(kStoreDot)->ActiveSelf());
}

TEST_F(PrivilegeTest, TheStoreOpensOnTheTabLastChosenInThisVisitAndAfterARestartOnTheCats) {
    // The two labels sit at different paths because the chosen tab shows selectText, while the
    // other shows the text under its unselect node.
    EXPECT_EQ(TextOf(std::string(kStore) + "commodityButton/selectText"), "Cats");
    EXPECT_EQ(TextOf(std::string(kStore) + "privilegeButton/unselect/unselectText"), "Privileges");
    OpenPrivileges();
    EXPECT_TRUE(Shown(std::string(kStore) + "privilegeView"));
    EXPECT_FALSE(Shown(std::string(kStore) + "commodityView"));
    // The unselect node marks the tab that is not chosen, so it has to swap sides together with
    // the views.
    EXPECT_TRUE(Shown(std::string(kStore) + "commodityButton/unselect"));
    EXPECT_FALSE(Shown(std::string(kStore) + "privilegeButton/unselect"));
    // The forty rows scroll under a finger.
    auto* content = Find(kRows)->GetComponent<engine::RectTransform>();
    const float top = content->AnchoredPosition().y;
    // At the start discountItem1 leads the list and buffItem3 lies further down, so this drag goes
    // upwards and must raise the content's y.
    DragTo(std::string(kRows) + "buffItem3", ScreenCentreOf(std::string(kRows) + "discountItem1"));
    EXPECT_GT(content->AnchoredPosition().y, top);
    PressBack();
    Step(40);
    Click("PUX_GameManager/MainPanel/UI/DownButtonList/StoreButton");
    Step(30);
    // Going back closed the store but did not reset the tab.
    EXPECT_TRUE(Shown(std::string(kStore) + "privilegeView"));

    // The choice of tab is not kept across a restart, so the store opens on the cats again.
    Quit();
    GoToCatHouse();
    Click("PUX_GameManager/MainPanel/UI/DownButtonList/StoreButton");
    Step(30);
    EXPECT_TRUE(Shown(std::string(kStore) + "commodityView"));
    EXPECT_FALSE(Shown(std::string(kStore) + "privilegeView"));
}

TEST_F(PrivilegeTest, ARestartKeepsTheLevelsBoughtAndTheirEffects) {
    // Exactly enough for one level of each track, so both purchases succeed and nothing is left
    // over.
    Game().SetCoin(Buff(1).price + Discount(1).price);
    // Read before the purchases, to prove that the discount changes the displayed price at all.
    const std::string before = FirstCatPrice();
    OpenPrivileges();
    Buy("buffItem1");
    Buy("discountItem1");
    const std::string discounted = FirstCatPrice();
    EXPECT_NE(discounted, before);

    Quit();
    GoToCatHouse();
    // No purchase happens after the restart, so this factor has to come from what was saved.
    EXPECT_FLOAT_EQ(Game().Earnings(), 1.1f);
    EXPECT_FLOAT_EQ(Game().DiscountNum(), 1 - Discount(1).record.effectValue);
    EXPECT_EQ(Game().BuffLv(), 2);
    EXPECT_EQ(Game().DiscountLv(), 2);
    EXPECT_EQ(FirstCatPrice(), discounted);  // taken off once, not again at the start
    auto* board = PUX_Cat::PUX_ItemManger::_instance.Get();
    ASSERT_TRUE(board->CreateItem(3));
    // The new cat is the one cat on the board, so the whole income is its own coin amount raised
    // by the restored 10%.
    EXPECT_EQ(board->GetAllCoin(), board->ActiveList.front()->GetCoin() * 110 / 100);
    OpenPrivileges();
    EXPECT_EQ(RowText("buffItem1", "BuyButton/cantOrAlreayTxt"), "Bought");
    EXPECT_TRUE(Shown(std::string(kRows) + "buffItem2/BuyButton/price"));
    EXPECT_EQ(RowText("discountItem1", "BuyButton/cantOrAlreayTxt"), "Bought");
}

// SetUp has already loaded the scene with the normal table, so this test writes its own table and
// then loads the scene a second time.
TEST_F(PrivilegeTest, AShortTableWithARepeatedLevelAndAStrayTrackShowsEachLevelOnceAndEnds) {
    const std::filesystem::path mods = DataFolder() / "mods";
    std::filesystem::create_directories(mods / "Table");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the scene reads it. Type 0 is the earnings track and type 1 the discount track; 7
    // belongs to neither.
    std::ofstream(mods / "Table" / "KEB_science.txt")
        << "[\n"
           R"({"scienceLv":1,"type":0,"name":3201,"doc":3203,"effectValue":0.1,"goldPriceBase":1,"goldPriceWeight":0},)" "\n"
           R"({"scienceLv":1,"type":0,"name":3201,"doc":3203,"effectValue":0.9,"goldPriceBase":1,"goldPriceWeight":0},)" "\n"
           R"({"scienceLv":2,"type":7,"name":3201,"doc":3203,"effectValue":0.5,"goldPriceBase":1,"goldPriceWeight":0},)" "\n"
           R"({"scienceLv":1,"type":1,"name":3202,"doc":3204,"effectValue":0.05,"goldPriceBase":1,"goldPriceWeight":0})" "\n"
           "]";
    auto roots = engine::Resources::Roots();
    // Placed in front so that this folder is searched before the usual ones and its table replaces
    // theirs.
    roots.insert(roots.begin(), mods);
    engine::Resources::SetRoots(roots);
    // Has to exist before the scene loads, because the repeated level is reported while the table
    // is read.
    testsupport::LogCapture log(4096);
    GoToCatHouse();
    EXPECT_TRUE(log.Contains("listed twice"));
    // Four rows in the file, less the repeated level 1 and the row of type 7, leave two.
    EXPECT_EQ(Find(kRows)->ChildCount(), 2);
    OpenPrivileges();
    // A base of 1 with weight 0 is a price of one coin, so the balance cannot stand in the way.
    Buy("buffItem1");
    Buy("discountItem1");
    EXPECT_FLOAT_EQ(Game().Earnings(), 1.1f);  // the first row of level 1
    // 1 - 0.05, from the one valid row of type 1.
    EXPECT_FLOAT_EQ(Game().DiscountNum(), 0.95f);
    // Both tracks are done: every row shows as bought, and the dots stay out.
    Game().SetCoin(Game().Coin() + 1);
    EXPECT_EQ(RowText("buffItem1", "BuyButton/cantOrAlreayTxt"), "Bought");
    EXPECT_EQ(RowText("discountItem1", "BuyButton/cantOrAlreayTxt"), "Bought");
    // Setting the coins above makes the dots update; with both tracks at their end they must stay
    // dark however many coins there are.
    EXPECT_FALSE(Find(std::string(kStore) + "privilegeButton/red")->ActiveSelf());
    EXPECT_FALSE(Find(kStoreDot)->ActiveSelf());
}

}  // namespace
}  // namespace cathousetest
