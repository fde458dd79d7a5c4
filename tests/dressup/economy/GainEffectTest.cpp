/*
 * Drives the gain effects and the bonus panel directly, without booting the whole game. A raised
 * total in DataManager puts a GoldAnim under CoinPanel, which the tests look for after stepping a
 * frame. The bonus takes another path: opening its panel already writes the new amount to
 * PlayerPrefs, and collecting closes the panel and sends a coin flying.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/loading/TextManager.h"
#include "cathouse/core/PUX_GameData.h"
#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/economy/CoinAnimtion.h"
#include "dressup/economy/CoinCollectReward.h"
#include "dressup/economy/EconomyTemplates.h"
#include "dressup/economy/EconomyWindowsBuilder.h"
#include "dressup/economy/GoldAnim.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/tween/Tweens.h"

using namespace dressup;

namespace {

// The gain display and the coin bonus panel built as the scene builds them, stepped at 1/60 s.
class GainEffectTest : public dressuptest::DressupFixture {
protected:
    void SetUp() override {
        engine::Tweens::Install(app);
        RegisterEconomyTemplates();
        overlays = engine::Node::Create("Overlays");
        effects = EconomyWindowsBuilder::BuildCoinAnimtion(overlays);
        bonus = EconomyWindowsBuilder::BuildWindows(overlays).coinBonus;
        Step();
    }
    void TearDown() override { ResetSingletons(); }

    std::vector<GoldAnim*> Effects() const { return effects->CoinPanel->GetComponentsInChildren<GoldAnim>(true); }
    // Counts the effect's direct children that are active, each adding 0 or 1. Such a child is one
    // group of coins, like Lv1, which holds Image0.
    static int ActiveGroups(const GoldAnim* effect) {
        int active = 0;
        for (int i = 0; i < effect->GetNode()->ChildCount(); ++i) active += effect->GetNode()->GetChild(i)->ActiveSelf();
        return active;
    }

    // SetUp fills all three. Both builders get overlays as parent, so a search from it also finds
    // the flying CollectCoin.
    engine::Node* overlays = nullptr;
    CoinAnimtion* effects = nullptr;
    CoinCollectReward* bonus = nullptr;
};

TEST_F(GainEffectTest, EveryGainFliesToTheNewTotalAndASpendDoesNot) {
    auto& data = DataManager::Instance();
    data.SetCoin(100);
    data.SetDiamond(7);
    Step();
    // One effect for the coins and one for the diamonds, since each total rose.
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_TRUE(effects->CoinPanel->ActiveSelf());
    EXPECT_EQ(effects->coinNum->GetText(), "100") << "the new total, not the gain";
    EXPECT_EQ(effects->DiamondNum->GetText(), "7");

    // A gain of 1 and of 1000 look the same: one group of coins.
    for (const int gain : {1, 1000}) {
        // 150 frames are 2.5 seconds, enough for the previous effects to remove themselves, so the
        // count after the next gain is that gain's alone. The total goes from 100 to 101, then to
        // 1101.
        for (int i = 0; i < 150; ++i) Step();
        ASSERT_TRUE(Effects().empty()) << "each effect removes itself about a second after its last coin";
        EXPECT_FALSE(effects->CoinPanel->ActiveSelf());
        data.SetCoin(data.Coin() + gain);
        Step();
        ASSERT_EQ(Effects().size(), 1u) << gain;
        EXPECT_EQ(ActiveGroups(Effects()[0]), 1) << gain;
    }
    // The effect of the 1000 gain has to be gone first, or the check for no effects after spending
    // would find it.
    for (int i = 0; i < 150; ++i) Step();
    data.SetCoin(data.Coin() - 50);
    data.SetDiamond(data.Diamond() - 1);
    Step();
    EXPECT_TRUE(Effects().empty()) << "spending shows no effect";
    EXPECT_FALSE(effects->CoinPanel->ActiveSelf());
}

TEST_F(GainEffectTest, TheCoinsLandOnTheirTarget) {
    DataManager::Instance().SetCoin(10);
    Step();
    ASSERT_EQ(Effects().size(), 1u);
    engine::Node* coin = Effects()[0]->GetNode()->Find("Lv1/Image0");
    ASSERT_NE(coin, nullptr);
    // 45 frames are 0.75 seconds: the coin has landed, but its effect has not yet removed itself,
    // so the coin pointer can still be read.
    for (int i = 0; i < 45; ++i) Step();
    const engine::Vec3 landed = coin->Position();
    const engine::Vec3 target = effects->target->Position();
    EXPECT_NEAR(landed.x, target.x, 1);
    EXPECT_NEAR(landed.y, target.y, 1);
}

TEST_F(GainEffectTest, TheCoinBonusGoesToTheCatHouseInItsStoredForm) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    // Absent: the cat house's starting coins plus the bonus; a damaged text reads as absent.
    for (const Case& c : {Case{nullptr, "50000"}, Case{"123456789012345678901234567890", "123456789012345678901234597890"},
                          Case{"not a number", "50000"}, Case{"-40000", "-10000"}}) {
        if (c.stored == nullptr)
            engine::PlayerPrefs::DeleteKey(CoinCollectReward::kCatHouseCoinKey);
        else
            engine::PlayerPrefs::SetString(CoinCollectReward::kCatHouseCoinKey, c.stored);
        bonus->OpenPanel();
        EXPECT_EQ(engine::PlayerPrefs::GetString(CoinCollectReward::kCatHouseCoinKey), c.expected)
            << (c.stored ? c.stored : "absent");
        EXPECT_EQ(PUX_Cat::PUX_GameData().Coin().ToString(), c.expected) << "the cat house reads it back";
        // Closes the panel for the next case. The stored amount was checked before this, so it is
        // the opening that grants the bonus.
        bonus->Collect();
    }
}

TEST_F(GainEffectTest, TheBonusPanelShowsTheAmountAndCollectsWithTheButtonOrTheBackKey) {
    bonus->OpenPanel();
    EXPECT_TRUE(bonus->IsOpen());
    EXPECT_EQ(bonus->CoinText->GetText(), "x30.0k");
    EXPECT_EQ(EventManager::Instance().androidBack.size(), 1u);
    bonus->RewardBtn->onClick.Emit();
    EXPECT_FALSE(bonus->IsOpen());
    EXPECT_TRUE(EventManager::Instance().androidBack.empty()) << "collected: nothing left for the back key";
    Step();
    EXPECT_NE(overlays->FindDeep("CollectCoin"), nullptr) << "a coin flies";
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(overlays->FindDeep("CollectCoin"), nullptr) << "and is gone once it arrived";

    bonus->OpenPanel();
    // The back key takes the same way out as the button. The two openings make 50000 and then
    // 80000; a further grant on collecting would push the total higher.
    EventManager::Instance().OnAndroidReturn();
    EXPECT_FALSE(bonus->IsOpen());
    EXPECT_EQ(engine::PlayerPrefs::GetString(CoinCollectReward::kCatHouseCoinKey), "80000") << "granted once per panel";
}

}  // namespace
