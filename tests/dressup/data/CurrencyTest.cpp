/*
 * Checks the coin and diamond balances, save prices and line sizes that go through DataManager,
 * and the hub that announces changes. A balance is compared both as DataManager returns it and as
 * the stored string decodes, so its value and its form in the store are covered together. Dropping
 * the DataManager instance stands for a restart. The last test has no fixture and clears the hub
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/Encryption.h"
#include "dressup/data/EventManager.h"
#include "platform/io/PlayerPrefs.h"
#include "services/BuildSettings.h"

using namespace dressup;
using engine::PlayerPrefs;

namespace {

class CurrencyTest : public dressuptest::DressupFixture {
protected:
    // The result is an optional, so a comparison with "0" fails on a wrong number and also on text
    // that does not decode.
    static std::optional<std::string> StoredPlain(const char* key) {
        return Encryption::Decode(PlayerPrefs::GetString(key), services::BuildSettings::CurrencyKey);
    }
};

TEST_F(CurrencyTest, FreshInstallStoresAnEncryptedZero) {
    EXPECT_EQ(DataManager::Instance().Coin(), 0);
    EXPECT_EQ(DataManager::Instance().Diamond(), 0);
    ASSERT_TRUE(PlayerPrefs::HasKey("Coin"));
    EXPECT_NE(PlayerPrefs::GetString("Coin"), "0");
    EXPECT_EQ(StoredPlain("Coin"), "0");
    EXPECT_EQ(StoredPlain("Diamond"), "0");
}

TEST_F(CurrencyTest, PlainIntegerCoinsFromAnOlderInstallAreUpgraded) {
    PlayerPrefs::SetInt("Coin", 120);
    EXPECT_EQ(DataManager::Instance().Coin(), 120);
    EXPECT_EQ(StoredPlain("Coin"), "120");
    // This read starts from the encrypted text the first one left behind, so the upgrade has to
    // keep the amount.
    EXPECT_EQ(DataManager::Instance().Coin(), 120);
}

TEST_F(CurrencyTest, GainRequestsTheAnimationSpendDoesNotAndBothRaiseTheEvent) {
    std::vector<std::pair<int, CoinType>> animations;
    std::vector<int> coinEvents, diamondEvents;
    DataManager::Instance().GainAnimation.Connect([&](int v, CoinType t) { animations.emplace_back(v, t); });
    EventManager::Instance().CoinChangeEvent.Connect([&](int v) { coinEvents.push_back(v); });
    EventManager::Instance().DiamondChangeEvent.Connect([&](int v) { diamondEvents.push_back(v); });

    auto& data = DataManager::Instance();
    data.SetCoin(data.Coin() + 30);
    data.SetCoin(data.Coin() - 10);
    data.SetDiamond(data.Diamond() + 5);

    // An animation carries the amount gained, an event the new balance. Coins go 0, 30, 20: one
    // animation of 30, events 30 and 20. Diamonds go from 0 to 5, where both numbers are the same.
    EXPECT_EQ(animations, (std::vector<std::pair<int, CoinType>>{{30, CoinType::Gold}, {5, CoinType::Diamond}}));
    EXPECT_EQ(coinEvents, (std::vector<int>{30, 20}));
    EXPECT_EQ(diamondEvents, (std::vector<int>{5}));
    DataManager::DropInstance();
    EXPECT_EQ(DataManager::Instance().Coin(), 20) << "the balance is read back from the store";
}

TEST_F(CurrencyTest, UnreadableBalanceIsKeptAsideAndNotTakenAsAWrongValue) {
    struct Case {
        const char* key;
    };
    for (Case c : {Case{"Coin"}, Case{"Diamond"}}) {
        PlayerPrefs::SetString(c.key, "not a cipher text");
        // Text that does not decode reads as 0 and is copied under the key plus ".unreadable",
        // while the key keeps it too.
        auto& data = DataManager::Instance();
        const int read = std::string(c.key) == "Coin" ? data.Coin() : data.Diamond();
        EXPECT_EQ(read, 0) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(std::string(c.key) + ".unreadable"), "not a cipher text") << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key), "not a cipher text") << "nothing overwrote " << c.key;
    }
}

TEST_F(CurrencyTest, SavePriceCounterStartsAtFiftyAndRisesByFifty) {
    EXPECT_EQ(DataManager::GetSavePrice("BodySavePrice"), 50);
    EXPECT_TRUE(PlayerPrefs::HasKey("BodySavePrice"));
    DataManager::SetSavePrice("BodySavePrice");
    DataManager::SetSavePrice("BodySavePrice");
    EXPECT_EQ(DataManager::GetSavePrice("BodySavePrice"), 150);
    // Raising a key that was not read before gives 50, not 100. BodySavePrice was already stored
    // by its first read, so two steps took it from 50 to 150.
    DataManager::SetSavePrice("RoomSavePrice");
    EXPECT_EQ(DataManager::GetSavePrice("RoomSavePrice"), 50);
}

TEST_F(CurrencyTest, LineSizeRoundTripsPerSlot) {
    DataManager::SetLineXY({320.5f, 800}, 3);
    EXPECT_EQ(DataManager::GetLineXY(3), engine::Vec2(320.5f, 800));
    EXPECT_EQ(DataManager::GetLineXY(4), engine::Vec2(0, 0));
}

TEST(EventManagerTest, BackStackRunsLatestFirstAndIgnoresAnEmptyStack) {
    std::vector<int> ran;
    auto& hub = EventManager::Instance();
    hub.androidBack.push_back([&] { ran.push_back(1); });
    hub.androidBack.push_back([&] { ran.push_back(2); });
    hub.OnAndroidReturn();
    hub.OnAndroidReturn();
    // Running a handler takes it off the stack, so the third return finds nothing and must do
    // nothing.
    hub.OnAndroidReturn();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
    // Had this handler survived the drop, the event below would add 99 and make the size 3.
    hub.CoinChangeEvent.Connect([&](int) { ran.push_back(99); });
    EventManager::DropInstance();
    EventManager::Instance().OnCoinChange(5);
    EXPECT_EQ(ran.size(), 2u) << "a fresh hub has no subscribers";
    EventManager::DropInstance();
}

}  // namespace
