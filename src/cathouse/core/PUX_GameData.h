#pragma once

#include <optional>
#include <string>

#include "cathouse/core/NumberNotation.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/WallClock.h"

namespace PUX_Cat {

// The typed face of the cat house's preferences: each value with its key and default, read once
// and then served from memory, written through at once, and announced on the event bus. A fresh
// one is made on every visit of the scene. Keys and events are in the .cpp next to each property.
class PUX_GameData {
public:
    int Lv();
    void SetLv(int value);
    float EXP();
    void SetEXP(float value);
    engine::BigInteger Coin();
    void SetCoin(const engine::BigInteger& value);
    int CoinWeight();
    void SetCoinWeight(int value);
    int Diamond();
    void SetDiamond(int value);
    int EarningsTemp();
    void SetEarningsTemp(int value);
    // Seconds of five-fold earnings left; setting it switches the boost on (> 0) or off.
    int EarningsTimes();
    void SetEarningsTimes(int value);
    float Earnings();
    void SetEarnings(float value);
    float Speed();
    void SetSpeed(float value);
    float SpeedTime();
    void SetSpeedTime(float value);
    // Spends `seconds` of the doubled-speed time, announced as a set is. Stored once a second's
    // worth has gone since the last store, and when it runs out, so a kill gives back at most a
    // second; SaveSpeedTime stores the exact value when the game stops.
    void SpendSpeedTime(float seconds);
    void SaveSpeedTime();
    float DiscountNum();
    void SetDiscountNum(float value);
    // Highest cat level reached, at most 50.
    int CubeMaxLv();
    void SetCubeMaxLv(int value);
    int NextMakeLv();
    void SetNextMakeLv(int value);
    // The language table's name, "language_" + Chinese, English or ChineseTraditional.
    std::string Language();
    void SetLanguage(const std::string& value);
    int UplvRandomIndex();
    void SetUplvRandomIndex(int value);
    int AirOverFlow();
    void SetAirOverFlow(int value);
    int HighAirOverFlow();
    void SetHighAirOverFlow(int value);
    int BuffLv();
    void SetBuffLv(int value);
    int DiscountLv();
    void SetDiscountLv(int value);
    engine::LocalDateTime SigninTime();
    void SetSigninTime(const engine::LocalDateTime& value);
    engine::LocalDateTime LoginTime();
    void SetLoginTime(const engine::LocalDateTime& value);
    int SiginIndex();
    void SetSiginIndex(int value);
    int TurnLimit();
    void SetTurnLimit(int value);
    engine::LocalDateTime TurnResumeTime();
    void SetTurnResumeTime(const engine::LocalDateTime& value);
    int SelectBallLv();
    void SetSelectBallLv(int value);
    // Shares SelectBallLv's value in memory, never stored.
    int SelectCatLv();
    void SetSelectCatLv(int value);
    int Power();
    void SetPower(int value);
    engine::BigInteger OfflineSecEarning();
    void SetOfflineSecEarning(const engine::BigInteger& value);
    int ScenePtr();
    void SetScenePtr(int value);
    // Music, vibration and the guide are read from the store every time.
    bool Music();
    void SetMusic(bool on);
    bool Shake();
    void SetShake(bool on);
    bool IsGuide();
    void SetIsGuide(bool finished);
    // Read once a visit: every shown number changes with it, so a change reloads the scene.
    NumberNotation Notation();
    void SetNotation(NumberNotation value);
    int HighAirCount();
    void SetHighAirCount(int value);

    // Keyed counters and flags, never cached.
    int GetNumBuyLv(int lv);
    void SetNumBuyLv(int lv);
    int GetAchieveLv(int n);
    void SetAchieveLv(int n);
    bool GetAchieveItem(int id);
    void SetAchieveItem(int id, int value);
    bool GetStateAchieveItem(int id);
    void SetStateAchieveItem(int id, int value);
    bool GetIsFirstTime(int lv);
    void SetIsFirstTime(int lv, int value);
    bool GetFirstAds();
    void SetIsFirstAds(int value);

private:
    int CachedInt(std::optional<int>& field, const char* key, int defaultValue);
    float CachedFloat(std::optional<float>& field, const char* key, float defaultValue);
    engine::LocalDateTime CachedDate(std::optional<engine::LocalDateTime>& field, const char* key,
                                     const char* defaultText);
    void StoreDate(std::optional<engine::LocalDateTime>& field, const char* key, const engine::LocalDateTime& value);

    std::optional<int> lv_, coinWeight_, diamond_, earningsTemp_, earningsTimes_, cubeMaxLv_, nextMakeLv_,
        uplvRandomIndex_, airOverFlow_, highAirOverFlow_, buffLv_, discountLv_, siginIndex_, turnLimit_,
        selectBallLv_, power_, scenePtr_, highAirCount_, notation_;
    std::optional<float> exp_, earnings_, speed_, speedTime_, discountNum_;
    // Doubled-speed seconds spent since SpeedTime was last stored.
    float unsavedSpeedTime_ = 0;
    std::optional<engine::BigInteger> coin_, offlineSecEarning_;
    std::optional<engine::LocalDateTime> signinTime_, loginTime_, turnResumeTime_;
    std::string language_;
};

}  // namespace PUX_Cat
