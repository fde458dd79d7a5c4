/*
 * Checks the player's saved values: their defaults, how they are stored, and which events a change
 * sends. Setters write to PlayerPrefs, and Drop ends a visit, so the next Game() call has to read
 * those preferences again. Several tests write a preference directly to see how a foreign, damaged
 * or too large value is read. Listen records events as text in heard, and tests call it after any
 * setup whose events should not be recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/CatHouseStateFixture.h"
#include "cathouse/core/DateText.h"
#include "cathouse/core/PUX_Const.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"

namespace cathousetest {
namespace {

using engine::BigInteger;
using engine::PlayerPrefs;
using PUX_Cat::CallBack;
using PUX_Cat::EventCenter;
using PUX_Cat::EventType;

class PUX_GameDataTest : public CatHouseStateFixture {
protected:
    // Records the events of the given types as "Name value".
    void Listen() {
        // The cast to int keeps the recorded text short: to_string of the float would give
        // "10.000000" where the tests expect "10".
        EventCenter::AddListener<float>(EventType::EarningsChange, CallBack<float>([this](float v) {
                                            heard.push_back("Earnings " + std::to_string(static_cast<int>(v)));
                                        }));
        EventCenter::AddListener<int>(EventType::FiveMuti, CallBack<int>([this](int v) {
                                          heard.push_back("FiveMuti " + std::to_string(v));
                                      }));
        EventCenter::AddListener<int>(EventType::CubeMaxChange, CallBack<int>([this](int v) {
                                          heard.push_back("CubeMax " + std::to_string(v));
                                      }));
        EventCenter::AddListener<int>(EventType::SelectBall, CallBack<int>([this](int v) {
                                          heard.push_back("SelectBall " + std::to_string(v));
                                      }));
        EventCenter::AddListener<std::string>(EventType::CoinChange, CallBack<std::string>([this](std::string v) {
                                                  heard.push_back("Coin " + v);
                                              }));
    }
    std::vector<std::string> heard;
};

TEST_F(PUX_GameDataTest, ABrandNewPlayerStartsWithTheDefaults) {
    auto& game = Game();
    EXPECT_EQ(game.Coin(), 20000);
    EXPECT_EQ(game.Diamond(), 0);
    EXPECT_EQ(game.Lv(), 1);
    EXPECT_EQ(game.Power(), 10);
    EXPECT_EQ(game.CubeMaxLv(), 1);
    EXPECT_EQ(game.NextMakeLv(), 1);
    EXPECT_EQ(game.Earnings(), 1.0f);
    EXPECT_EQ(game.Speed(), 1.0f);
    EXPECT_EQ(game.SpeedTime(), 0.0f);
    EXPECT_EQ(game.TurnLimit(), 3);
    EXPECT_EQ(game.AirOverFlow(), 1);
    EXPECT_EQ(game.HighAirOverFlow(), 1);
    EXPECT_TRUE(game.Music());
    EXPECT_TRUE(game.Shake());
    EXPECT_FALSE(game.IsGuide());
    EXPECT_EQ(PUX_Cat::DateText::Format(game.TurnResumeTime()), "02/20/2020 08:00:00");
    EXPECT_EQ(PUX_Cat::DateText::Format(game.LoginTime()), "01/01/2020 00:00:00");
    EXPECT_TRUE(game.GetIsFirstTime(4));
    // The argument is a level, and a level never bought counts 0.
    EXPECT_EQ(game.GetNumBuyLv(3), 0);
}

TEST_F(PUX_GameDataTest, ValuesAreStoredAtOnceAndReadBackOnTheNextVisit) {
    Game().SetCoin(*BigInteger::Parse("123456789012345678901234567890"));
    Game().SetDiamond(77);
    Game().SetEXP(0.25f);
    Game().SetTurnResumeTime(*PUX_Cat::DateText::Parse("03/04/2026 05:06:07"));
    // The setter takes the level and adds one purchase to its count, so two calls for level 3 read
    // back as 2.
    Game().SetNumBuyLv(3);
    Game().SetNumBuyLv(3);
    Game().SetMusic(false);
    EXPECT_EQ(PlayerPrefs::GetString("PUX_Coin"), "123456789012345678901234567890");
    // The key holds the opposite of the setter's argument: music off is stored as 1.
    EXPECT_EQ(PlayerPrefs::GetInt("Audio"), 1);

    // Everything read below has to come from the preferences, which shows that the setters stored
    // it without a separate save.
    Drop();
    EXPECT_EQ(Game().Coin(), *BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(Game().Diamond(), 77);
    EXPECT_EQ(Game().EXP(), 0.25f);
    EXPECT_EQ(PUX_Cat::DateText::Format(Game().TurnResumeTime()), "03/04/2026 05:06:07");
    EXPECT_EQ(Game().GetNumBuyLv(3), 2);
    EXPECT_FALSE(Game().Music());
}

TEST_F(PUX_GameDataTest, TheDressUpBonusWrittenAsDecimalTextIsReadAndADamagedBalanceFallsBack) {
    // What the dress-up game's coin bonus does: read the text with its default, add, write it back.
    const BigInteger before = *BigInteger::Parse(PlayerPrefs::GetString("PUX_Coin", "20000"));
    // This write bypasses SetCoin. The test has not read the balance through Game() before, so the
    // first read below meets the new text: 20000 + 30000 = 50000.
    PlayerPrefs::SetString("PUX_Coin", (before + 30000).ToString());
    EXPECT_EQ(Game().Coin(), 50000);

    // A new visit is needed here, as the 50000 already read could otherwise be answered from
    // memory.
    Drop();
    PlayerPrefs::SetString("PUX_Coin", "12x4");
    EXPECT_EQ(Game().Coin(), 20000);
    EXPECT_EQ(PlayerPrefs::GetString("PUX_Coin"), "12x4");  // kept until the next set
}

TEST_F(PUX_GameDataTest, TheEarningsBoostFollowsItsTimeLeft) {
    // Set before Listen, so that its own event stays out of heard.
    Game().SetEarnings(2);
    Listen();
    Game().SetEarningsTimes(300);
    EXPECT_EQ(Game().EarningsTemp(), 5);
    // The event carries the product of base and boost, 2 x 5 = 10, not the bare multiplier.
    EXPECT_EQ(heard, (std::vector<std::string>{"Earnings 10", "FiveMuti 300"}));
    // Both 0 and -1 end the boost. The getter reports 0 either way, but the event and the stored
    // preference keep the raw number, so -1 remains in PUX_AirEarningTime at the end.
    for (int off : {0, -1}) {
        heard.clear();
        Game().SetEarningsTimes(off);
        EXPECT_EQ(Game().EarningsTemp(), 1);
        EXPECT_EQ(Game().EarningsTimes(), 0);
        EXPECT_EQ(heard, (std::vector<std::string>{"Earnings 2", "FiveMuti " + std::to_string(off)}));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_AirEarningTime"), -1);
}

TEST_F(PUX_GameDataTest, TheHighestCatStopsAtFifty) {
    // The text for the tip comes from this language entry, so it must exist before the level
    // passes the cap.
    Data().LanguageDict()[6013] = "The highest cat is here!";
    Listen();
    Game().SetCubeMaxLv(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"SelectBall 7", "CubeMax 7"}));
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_CubeMaxLv"), 7);

    heard.clear();
    // One past the cap: the value in memory becomes 50, but no event is sent and the stored 7
    // stays. The player sees just the tip.
    Game().SetCubeMaxLv(51);
    EXPECT_EQ(Game().CubeMaxLv(), 50);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_CubeMaxLv"), 7);
    EXPECT_EQ(tips, std::vector<std::string>{"The highest cat is here!"});

    // A stored level above the cap is brought down to 50 when it is read.
    PlayerPrefs::SetInt("PUX_CubeMaxLv", 60);
    Drop();
    EXPECT_EQ(Game().CubeMaxLv(), 50);
}

TEST_F(PUX_GameDataTest, TheCoinEventCarriesTheShownText) {
    // The event sends finished text rather than a number, so the unit has to be in the table
    // before SetCoin runs.
    Data().WeightTable()[1] = "K";
    Listen();
    Game().SetCoin(1234);
    EXPECT_EQ(heard, std::vector<std::string>{"Coin 1.23K"});
}

TEST_F(PUX_GameDataTest, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage language;
        const char* table;
    };
    const Case cases[] = {{SystemLanguage::English, "language_English"},
                          {SystemLanguage::ChineseSimplified, "language_Chinese"},
                          {SystemLanguage::Chinese, "language_Chinese"},
                          {SystemLanguage::ChineseTraditional, "language_ChineseTraditional"},
                          {SystemLanguage::French, "language_English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        engine::LaunchOptions options;
        options.language = c.language;
        // The locale text stays en_US for all cases, so the Chinese results show that the language
        // option takes precedence over it.
        engine::Device::Configure(options, "en_US.UTF-8");
        // The device language counts for the first read of a visit, so each case has to begin a
        // new one.
        Drop();
        EXPECT_EQ(Game().Language(), c.table);
        // later reads of the same visit fall back to Chinese until a choice is stored
        EXPECT_EQ(Game().Language(), "language_Chinese");
    }
    Game().SetLanguage("language_English");
    Drop();
    EXPECT_EQ(Game().Language(), "language_English");
    // The device is still set to French, whose first read gives English as well. It is this second
    // read, which would otherwise be Chinese, that proves the stored choice is used.
    EXPECT_EQ(Game().Language(), "language_English");
    // The device settings are static and would carry over into later tests.
    engine::Device::Reset();
}

TEST_F(PUX_GameDataTest, TheSelectedCatSharesTheSelectedBallInMemoryOnly) {
    EXPECT_EQ(Game().SelectCatLv(), 1);
    Game().SetSelectCatLv(9);
    // Both getters share one value, so choosing a cat also changes the selected ball. The missing
    // key shows that this path stores nothing.
    EXPECT_EQ(Game().SelectBallLv(), 9);
    EXPECT_FALSE(PlayerPrefs::HasKey("PUX_SelectBall"));
}

}  // namespace
}  // namespace cathousetest
