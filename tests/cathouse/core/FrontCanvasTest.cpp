/*
 * Covers the layer that shows toasts, flies currency to its balance, counts balance texts up and
 * answers the energy and new-day checks. One fixture boots the whole cat house, because a real
 * refusal on the board and real flight targets are needed; the other builds the canvas alone for
 * the parts that need only game data. Both reach it through its static instance, which SetUp
 * therefore checks before a test body uses it. Animations are followed by stepping frames and
 * looking at chosen moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/CatHouseComponentFixture.h"
#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/CollectCoin.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_FrontCanvasTemplates.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_TableReader.h"
#include "cathouse/core/TableRecords.h"
#include "platform/io/Templates.h"
#include "platform/ui/CanvasGroup.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_FrontCanvas;

// The front canvas in the cat house, where its toasts and flights start from the board and the
// main panel.
class FrontCanvasInSceneTest : public CatHouseSceneFixture {
protected:
    void SetUp() override {
        GoToCatHouse();
        ASSERT_TRUE(PUX_FrontCanvas::_instance);
    }
    static PUX_FrontCanvas& Front() { return *PUX_FrontCanvas::_instance; }
    // Adding a half rounds to the nearest frame, so a product just under a whole number doesn't
    // lose one: 0.45 s gives 27 frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // The toasts on screen, by text.
    static std::vector<std::string> ShownTips() {
        // Finished toasts stay in the list, switched off, so only those active in the hierarchy
        // count as shown.
        std::vector<std::string> shown;
        for (const auto& tip : Front().tips)
            if (tip && tip->ActiveInHierarchy()) shown.push_back(tip->FindChild("Text")->GetComponent<engine::Text>()->GetText());
        return shown;
    }
    static std::vector<PUX_Cat::CollectCoin*> Flights() {
        // The true takes in inactive flights too, so finished ones waiting for reuse are counted.
        return Front().GetNode()->GetComponentsInChildren<PUX_Cat::CollectCoin>(true);
    }
};

// The front canvas on its own, built by its own builder with its templates, and the table of
// number units its balances are written with.
class FrontCanvasTest : public CatHouseComponentFixture {
protected:
    void SetUp() override {
        // This override hides the base's SetUp, so it has to call it to keep the check that
        // graphics were installed.
        CatHouseComponentFixture::SetUp();
        const auto units = engine::Resources::LoadText("Table/count");
        ASSERT_TRUE(units);
        PUX_Cat::PUX_TableReader::Read<PUX_Cat::PUX_WeightObject>(
            *units, "Table/count", [](PUX_Cat::PUX_WeightObject&& row) { Data().WeightTable()[row.id] = row.mark; });
        PUX_Cat::RegisterFrontCanvasTemplates();
        PUX_Cat::BuildFrontCanvas(0);
        Step();
        ASSERT_TRUE(PUX_FrontCanvas::_instance);
    }
    // The template registry is static; without this its entries would stay for later tests in the
    // same process.
    ~FrontCanvasTest() override { engine::Templates::Clear(); }
    static PUX_FrontCanvas& Front() { return *PUX_FrontCanvas::_instance; }
};

TEST_F(FrontCanvasInSceneTest, ARefusalOnTheBoardRisesAsAToastAndTheToastsAreReused) {
    // Index 6 is the seventh cell, still locked at the start; the tap on its lock is refused with
    // the level it needs.
    Click(PUX_Cat::PUX_ItemManger::_instance->cells[6]->Path() + "/unLock");
    Front().ShowTips("second");
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"Reach level 4 to open this cell", "second"}));
    engine::Node* first = Front().tips.front().Get();
    const float startY = first->LocalPosition().y;
    StepSeconds(0.5f);
    EXPECT_GT(first->LocalPosition().y, startY);
    // Wide bounds: the toast must be partly faded half a second in, without tying the test to an
    // exact curve.
    const float alpha = first->GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.9f);
    StepSeconds(1.2f);
    EXPECT_TRUE(ShownTips().empty());
    Front().ShowTips("again");
    EXPECT_EQ(ShownTips(), std::vector<std::string>{"again"});
    // "again" took over one of the two finished toasts; a third entry would mean they aren't
    // reused.
    EXPECT_EQ(Front().tips.size(), 2u);
}

TEST_F(FrontCanvasInSceneTest, CurrencyFliesToItsBalanceThenRunsDoneOnceAndPutsThePiecesBack) {
    int coins = 0, diamonds = 0, energy = 0;
    Front().CollectCoin([&] { ++coins; });
    Front().CollectDiamond([&] { ++diamonds; });
    Front().CollectEnergy([&] { ++energy; });
    ASSERT_EQ(Flights().size(), 3u);
    engine::Node* coinFlight = Flights()[0]->GetNode();
    EXPECT_TRUE(coinFlight->ActiveSelf());
    // Kept from before the pieces move, to show later that they left this place and were put back
    // for the next flight.
    const engine::Vec3 laidOut = coinFlight->GetChild(0)->LocalPosition();
    // Looks in mid-flight; the next step brings the total to 1.45 s, when all three flights must
    // have landed.
    StepSeconds(0.45f);
    EXPECT_NE(coinFlight->GetChild(0)->LocalPosition().x, laidOut.x);
    StepSeconds(1.0f);
    EXPECT_EQ(std::vector<int>({coins, diamonds, energy}), std::vector<int>({1, 1, 1}));
    EXPECT_FALSE(coinFlight->ActiveSelf());
    EXPECT_EQ(coinFlight->GetChild(0)->LocalPosition().x, laidOut.x);
    EXPECT_EQ(coinFlight->GetChild(0)->LocalScale().x, 1);
    // An idle flight is flown again rather than another made.
    Front().CollectCoin([&] { ++coins; });
    EXPECT_EQ(Flights().size(), 3u);
    StepSeconds(1.5f);
    EXPECT_EQ(coins, 2);
}

TEST_F(FrontCanvasTest, AddCoinAniPaysAtOnceAndCountsTheTextUpToTheNewBalance) {
    struct Case {
        int before, amount, times;
        const char* middleAbove;
        const char* end;
    };
    // 20000 + 3 * 1000 = 23000 shows as 23.00K. 998000 + 3000 = 1001000 crosses into the next unit
    // and shows as 1.00M, its last thousand lost to the two decimals.
    for (const Case& c : {Case{20000, 1000, 3, "20.00K", "23.00K"}, Case{998000, 1000, 3, "998.00K", "1.00M"}}) {
        Game().SetCoin(c.before);
        // A text of its own: the board's income every 3 s redraws the balance's.
        engine::Text* text = engine::Node::Create("Counter")->AddComponent<engine::Text>();
        Front().AddCoinAni(1.0f, 0, c.amount, text, c.times);
        // Read before any frame is stepped: the balance is paid in full at once, and only the text
        // takes its time.
        EXPECT_EQ(Game().Coin(), engine::BigInteger(c.before + c.amount * c.times));
        StepSeconds(0.6f);
        // At 0.6 s of a one-second count the text has left its start, held in middleAbove, and not
        // reached its end; at 1.2 s it must be there.
        EXPECT_NE(text->GetText(), c.middleAbove);
        EXPECT_NE(text->GetText(), c.end);
        StepSeconds(0.6f);
        EXPECT_EQ(text->GetText(), c.end);
    }
}

TEST_F(FrontCanvasTest, PowerAndNewDayChecks) {
    int emptied = 0;
    Game().SetPower(1);
    EXPECT_TRUE(PUX_FrontCanvas::Power([&] { ++emptied; }));
    Game().SetPower(0);
    EXPECT_FALSE(PUX_FrontCanvas::Power([&] { ++emptied; }));
    // One call out of two: the callback runs only when the energy is 0.
    EXPECT_EQ(emptied, 1);

    engine::LocalDateTime today = engine::WallClock::LocalNow();
    Game().SetLoginTime(today);
    EXPECT_FALSE(PUX_FrontCanvas::GetIsNewDay());
    // From noon to noon, so the date moves on from the stored login date.
    clock->Advance(std::chrono::hours(24));
    EXPECT_TRUE(PUX_FrontCanvas::GetIsNewDay());
}

}  // namespace
}  // namespace cathousetest
