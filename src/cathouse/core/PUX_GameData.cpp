/*
 * Keeps the player's progress and settings between the game and the preference store. Cached
 * getters read the store on first use and then answer from an optional field, while a few settings
 * and the numbered entries go to the store each time. A typical setter updates the field, saves
 * and then broadcasts an event, so listeners that read back see the new value. The cache takes no
 * notice of outside writes: once a value has been read, changing its preference directly has no
 * effect until this object is recreated. Some setters call others, so one call can raise several
 * events.
 */
#include "cathouse/core/PUX_GameData.h"

#include <spdlog/spdlog.h>

#include "cathouse/core/DateText.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_PrefsStore.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/device/Device.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

namespace K = PUX_Const;

constexpr const char* kDefaultDate = "01/01/2020 00:00:00";
// Written in another order than the date above, so DateText::Parse has to accept both forms.
constexpr const char* kDefaultTurnTime = "2020/02/20 8:00:00";

PUX_PrefsStore& Store() { return PUX_PrefsStore::Instance(); }

// Builds the key of a numbered entry: "PUX_BuyNum" and 7 give "PUX_BuyNum7".
std::string Key(const char* prefix, int number) { return prefix + std::to_string(number); }

// The table the device's language reads: simplified Chinese counts as Chinese, any language but
// the three counts as English.
std::string DeviceLanguageTable() {
    switch (engine::Device::SystemLanguage()) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified: return K::PUX_DefaultLanguage;
        case engine::SystemLanguage::ChineseTraditional: return K::PUX_ChineseTraditional;
        default: return K::PUX_English;
    }
}

}  // namespace

// An empty field means not read yet, which keeps a stored 0 distinct from an unread value. The
// default is cached but not written to the store by this function.
int PUX_GameData::CachedInt(std::optional<int>& field, const char* key, int defaultValue) {
    if (!field) field = Store().GetInt(key, defaultValue);
    return *field;
}

float PUX_GameData::CachedFloat(std::optional<float>& field, const char* key, float defaultValue) {
    if (!field) field = Store().GetFloat(key, defaultValue);
    return *field;
}

engine::LocalDateTime PUX_GameData::CachedDate(std::optional<engine::LocalDateTime>& field, const char* key,
                                               const char* defaultText) {
    if (field) return *field;
    const std::string stored = Store().GetString(key, defaultText);
    auto parsed = DateText::Parse(stored);
    // Unreadable text is logged and replaced by the default in memory only, so the stored text
    // stays until the next save. The default itself must parse, as its result is used without a
    // check.
    if (!parsed) {
        spdlog::error("preference {} holds \"{}\", which is not a date; reading {}", key, stored, defaultText);
        parsed = DateText::Parse(defaultText);
    }
    field = *parsed;
    return *field;
}

// Saves without an event; a setter that needs one broadcasts it itself.
void PUX_GameData::StoreDate(std::optional<engine::LocalDateTime>& field, const char* key,
                             const engine::LocalDateTime& value) {
    field = value;
    Store().SetString(key, DateText::Format(value));
}

int PUX_GameData::Lv() { return CachedInt(lv_, K::PUX_LV, 1); }
void PUX_GameData::SetLv(int value) {
    // The field is set and saved before the broadcast, so a listener calling Lv() gets the new
    // level.
    lv_ = value;
    Store().SetInt(K::PUX_LV, value);
    EventCenter::Broadcast<int>(EventType::LvUp, value);
}

float PUX_GameData::EXP() { return CachedFloat(exp_, K::PUX_EXP, 0); }
void PUX_GameData::SetEXP(float value) {
    exp_ = value;
    Store().SetFloat(K::PUX_EXP, value);
    EventCenter::Broadcast<float>(EventType::ExpChange, value);
}

engine::BigInteger PUX_GameData::Coin() {
    // A player without a saved balance starts with 20000 coins.
    if (!coin_) coin_ = Store().GetBigInt(K::PUX_Coin, "20000");
    return *coin_;
}
void PUX_GameData::SetCoin(const engine::BigInteger& value) {
    coin_ = value;
    Store().SetBigInt(K::PUX_Coin, value);
    // Listeners receive finished text in the chosen notation, not the amount; one that needs to
    // calculate must call Coin().
    EventCenter::Broadcast<std::string>(EventType::CoinChange, PUX_Extension::GetString(value));
}

int PUX_GameData::CoinWeight() { return CachedInt(coinWeight_, K::PUX_goldWeight, 0); }
void PUX_GameData::SetCoinWeight(int value) {
    coinWeight_ = value;
    Store().SetInt(K::PUX_goldWeight, value);
    EventCenter::Broadcast<int>(EventType::CoinWeightChange, value);
}

int PUX_GameData::Diamond() { return CachedInt(diamond_, K::PUX_Diamond, 0); }
void PUX_GameData::SetDiamond(int value) {
    diamond_ = value;
    Store().SetInt(K::PUX_Diamond, value);
    EventCenter::Broadcast<int>(EventType::DiamonChange, value);
}

int PUX_GameData::EarningsTemp() { return CachedInt(earningsTemp_, K::PUX_EarningsTemp, 1); }
void PUX_GameData::SetEarningsTemp(int value) {
    earningsTemp_ = value;
    Store().SetInt(K::PUX_EarningsTemp, value);
    // Announces the product of both factors, as SetEarnings does, so listeners of EarningsChange
    // need not know which one changed.
    EventCenter::Broadcast<float>(EventType::EarningsChange, Earnings() * static_cast<float>(value));
}

int PUX_GameData::EarningsTimes() { return CachedInt(earningsTimes_, K::PUX_AirEarningTime, 0); }
// Couples the remaining time of the boost to its factor: a positive time sets the temporary factor
// to 5, zero or less sets it back to 1. SetEarningsTemp runs first, so EarningsChange arrives
// before FiveMuti.
void PUX_GameData::SetEarningsTimes(int value) {
    if (value <= 0) {
        earningsTimes_ = 0;
        SetEarningsTemp(1);
    } else {
        earningsTimes_ = value;
        SetEarningsTemp(5);
    }
    Store().SetInt(K::PUX_AirEarningTime, value);
    EventCenter::Broadcast<int>(EventType::FiveMuti, value);
}

float PUX_GameData::Earnings() { return CachedFloat(earnings_, K::PUX_Earnings, 1); }
void PUX_GameData::SetEarnings(float value) {
    earnings_ = value;
    Store().SetFloat(K::PUX_Earnings, value);
    EventCenter::Broadcast<float>(EventType::EarningsChange, static_cast<float>(EarningsTemp()) * value);
}

float PUX_GameData::Speed() { return CachedFloat(speed_, K::PUX_Speed, 1); }
void PUX_GameData::SetSpeed(float value) {
    // Set again on every tick of the boost: only a new value goes to disk.
    const bool changed = Speed() != value;
    speed_ = value;
    if (changed) Store().SetFloat(K::PUX_Speed, value);
    EventCenter::Broadcast<float>(EventType::SpeedChange, value);
}

float PUX_GameData::SpeedTime() { return CachedFloat(speedTime_, K::PUX_SpeedTime, 0); }
void PUX_GameData::SetSpeedTime(float value) {
    speedTime_ = value;
    // The full value is written here, so nothing spent earlier is left to save.
    unsavedSpeedTime_ = 0;
    Store().SetFloat(K::PUX_SpeedTime, value);
    EventCenter::Broadcast<float>(EventType::SpeedTime, value);
}

// Counts the boost down in small steps without writing to disk each time. Spent seconds add up
// until they reach 1: with steps of 0.3, the fourth step brings 1.2 and triggers the save.
// Reaching zero saves at once, so an ended boost is not restored. The remainder is not clamped and
// can drop slightly below zero.
void PUX_GameData::SpendSpeedTime(float seconds) {
    speedTime_ = SpeedTime() - seconds;
    unsavedSpeedTime_ += seconds;
    if (unsavedSpeedTime_ >= 1 || *speedTime_ <= 0) SaveSpeedTime();
    EventCenter::Broadcast<float>(EventType::SpeedTime, *speedTime_);
}

// Writes the countdown if any of it is unsaved, and otherwise does nothing. Calling it before the
// game stops keeps the last part of a second, which SpendSpeedTime may still be holding back.
void PUX_GameData::SaveSpeedTime() {
    if (unsavedSpeedTime_ == 0 || !speedTime_) return;
    unsavedSpeedTime_ = 0;
    Store().SetFloat(K::PUX_SpeedTime, *speedTime_);
}

float PUX_GameData::DiscountNum() { return CachedFloat(discountNum_, K::PUX_Discount, 1); }
void PUX_GameData::SetDiscountNum(float value) {
    discountNum_ = value;
    Store().SetFloat(K::PUX_Discount, value);
    EventCenter::Broadcast<float>(EventType::Discount, value);
}

int PUX_GameData::CubeMaxLv() {
    // Limits the stored level on reading too, so a saved value above 50 reads as 50.
    if (!cubeMaxLv_) cubeMaxLv_ = std::min(Store().GetInt(K::PUX_CubeMaxLv, 1), K::MaxCubeLv);
    return *cubeMaxLv_;
}
void PUX_GameData::SetCubeMaxLv(int value) {
    cubeMaxLv_ = value;
    // A level past the cap shows a message and stops here: 51 leaves the field at 50, with no
    // save, no analytics and no event.
    if (value > K::MaxCubeLv) {
        cubeMaxLv_ = K::MaxCubeLv;
        PUX_Tips::Show(PUX_DataManager::Instance().Text(6013));
        return;
    }
    // The new best cat also becomes the selected one, so SelectBall is broadcast before
    // CubeMaxChange.
    SetSelectBallLv(value);
    Store().SetInt(K::PUX_CubeMaxLv, value);
    services::AnalyticsEvents::Events(services::EventTypeId::newBall, std::to_string(value));
    EventCenter::Broadcast<int>(EventType::CubeMaxChange, value);
}

int PUX_GameData::NextMakeLv() { return CachedInt(nextMakeLv_, K::PUX_CurrentMakeLv, 1); }
void PUX_GameData::SetNextMakeLv(int value) {
    nextMakeLv_ = value;
    Store().SetInt(K::PUX_CurrentMakeLv, value);
    EventCenter::Broadcast<int>(EventType::NextMakeLvChange, value);
}

std::string PUX_GameData::Language() {
    // The first read of a visit follows the device; later ones fall back to Chinese until a
    // language has been chosen and stored, as the settings panel expects.
    const std::string fallback = language_.empty() ? DeviceLanguageTable() : std::string(K::PUX_DefaultLanguage);
    // The store is asked on every call; language_ only records that a first read has happened.
    // With nothing stored, a German device gets the English table on the first call and the
    // Chinese one on the next.
    language_ = Store().GetString(K::PUX_Language, fallback);
    return language_;
}
// Saves the choice only. The texts already loaded in the data manager are not replaced here.
void PUX_GameData::SetLanguage(const std::string& value) {
    language_ = value;
    Store().SetString(K::PUX_Language, value);
}

int PUX_GameData::UplvRandomIndex() { return CachedInt(uplvRandomIndex_, K::PUX_CubeLvUpindex, 0); }
void PUX_GameData::SetUplvRandomIndex(int value) {
    uplvRandomIndex_ = value;
    Store().SetInt(K::PUX_CubeLvUpindex, value);
}

int PUX_GameData::AirOverFlow() { return CachedInt(airOverFlow_, K::PUX_AirFlowItem, 1); }
void PUX_GameData::SetAirOverFlow(int value) {
    airOverFlow_ = value;
    Store().SetInt(K::PUX_AirFlowItem, value);
}

int PUX_GameData::HighAirOverFlow() { return CachedInt(highAirOverFlow_, K::PUX_HighAirFlowItem, 1); }
void PUX_GameData::SetHighAirOverFlow(int value) {
    highAirOverFlow_ = value;
    Store().SetInt(K::PUX_HighAirFlowItem, value);
}

int PUX_GameData::BuffLv() { return CachedInt(buffLv_, K::PUX_BuffLv, 1); }
void PUX_GameData::SetBuffLv(int value) {
    buffLv_ = value;
    Store().SetInt(K::PUX_BuffLv, value);
    // Carries both privilege levels, buff first and discount second. Both are plain ints, so the
    // compiler would not notice if they were swapped.
    EventCenter::Broadcast<int, int>(EventType::PriviegeMaxChange, value, DiscountLv());
}

int PUX_GameData::DiscountLv() { return CachedInt(discountLv_, K::PUX_DiscountLv, 1); }
void PUX_GameData::SetDiscountLv(int value) {
    discountLv_ = value;
    Store().SetInt(K::PUX_DiscountLv, value);
    EventCenter::Broadcast<int, int>(EventType::PriviegeMaxChange, BuffLv(), value);
}

engine::LocalDateTime PUX_GameData::SigninTime() { return CachedDate(signinTime_, K::PUX_LastSignin, kDefaultDate); }
void PUX_GameData::SetSigninTime(const engine::LocalDateTime& value) { StoreDate(signinTime_, K::PUX_LastSignin, value); }

engine::LocalDateTime PUX_GameData::LoginTime() { return CachedDate(loginTime_, K::PUX_LoginTime, kDefaultDate); }
void PUX_GameData::SetLoginTime(const engine::LocalDateTime& value) { StoreDate(loginTime_, K::PUX_LoginTime, value); }

int PUX_GameData::SiginIndex() { return CachedInt(siginIndex_, K::PUX_SigninIndex, 1); }
void PUX_GameData::SetSiginIndex(int value) {
    siginIndex_ = value;
    Store().SetInt(K::PUX_SigninIndex, value);
}

int PUX_GameData::TurnLimit() { return CachedInt(turnLimit_, K::PUX_TurnLimit, 3); }
void PUX_GameData::SetTurnLimit(int value) {
    turnLimit_ = value;
    Store().SetInt(K::PUX_TurnLimit, value);
    EventCenter::Broadcast<int>(EventType::TurnLimit, value);
}

engine::LocalDateTime PUX_GameData::TurnResumeTime() {
    return CachedDate(turnResumeTime_, K::PUX_TurnTime, kDefaultTurnTime);
}
// The event goes out before the cached field changes, so listeners should take the time from its
// argument; TurnResumeTime may still return the previous one at that moment.
void PUX_GameData::SetTurnResumeTime(const engine::LocalDateTime& value) {
    Store().SetString(K::PUX_TurnTime, DateText::Format(value));
    EventCenter::Broadcast<engine::LocalDateTime>(EventType::TurnTimer, value);
    turnResumeTime_ = value;
}

int PUX_GameData::SelectBallLv() { return CachedInt(selectBallLv_, K::PUX_SelectBall, 1); }
void PUX_GameData::SetSelectBallLv(int value) {
    selectBallLv_ = value;
    Store().SetInt(K::PUX_SelectBall, value);
    EventCenter::Broadcast<int>(EventType::SelectBall, value);
}

// Works on the same field as SelectBallLv but does not load it from the store, so an unread
// selection becomes 1.
int PUX_GameData::SelectCatLv() {
    if (!selectBallLv_) selectBallLv_ = 1;
    return *selectBallLv_;
}
// Changes the shared selection in memory and raises SkinDes instead of SelectBall. The preference
// is left alone, so the choice is not kept unless SetSelectBallLv saves it.
void PUX_GameData::SetSelectCatLv(int value) {
    selectBallLv_ = value;
    EventCenter::Broadcast<int>(EventType::SkinDes, value);
}

int PUX_GameData::Power() { return CachedInt(power_, K::PUX_Power, 10); }
void PUX_GameData::SetPower(int value) {
    power_ = value;
    Store().SetInt(K::PUX_Power, value);
    EventCenter::Broadcast<int>(EventType::Power, value);
}

engine::BigInteger PUX_GameData::OfflineSecEarning() {
    // Kept as a big integer like the coins, and 0 until a rate has been saved.
    if (!offlineSecEarning_) offlineSecEarning_ = Store().GetBigInt(K::PUX_offlineSecEarning, "0");
    return *offlineSecEarning_;
}
void PUX_GameData::SetOfflineSecEarning(const engine::BigInteger& value) {
    offlineSecEarning_ = value;
    Store().SetBigInt(K::PUX_offlineSecEarning, value);
}

int PUX_GameData::ScenePtr() { return CachedInt(scenePtr_, K::PUX_ScenePtr, 10); }
void PUX_GameData::SetScenePtr(int value) {
    scenePtr_ = value;
    Store().SetInt(K::PUX_ScenePtr, value);
}

// The stored number is inverted: 1 means off, and anything else, including no entry, means on.
// SetMusic must write with the same sense.
bool PUX_GameData::Music() { return Store().GetInt(K::PUX_Music, 0) != 1; }
void PUX_GameData::SetMusic(bool on) {
    Store().SetInt(K::PUX_Music, on ? 0 : 1);
    EventCenter::Broadcast(EventType::Music);
}

// Here 1 means on, which is also the default.
bool PUX_GameData::Shake() { return Store().GetInt(K::PUX_WengWeng, 1) == 1; }
void PUX_GameData::SetShake(bool on) {
    Store().SetInt(K::PUX_WengWeng, on ? 1 : 0);
    EventCenter::Broadcast(EventType::Shake);
}

// True once the guide is finished, not while it is running.
bool PUX_GameData::IsGuide() { return Store().GetInt(K::isGuide, 0) == 1; }
void PUX_GameData::SetIsGuide(bool finished) { Store().SetInt(K::isGuide, finished ? 1 : 0); }

// Anything but the scientific value stored (a damaged or future value) reads as the units.
NumberNotation PUX_GameData::Notation() {
    // The raw number is cached, not the enum, so an unknown stored value is neither rejected nor
    // overwritten by a read.
    const int stored = CachedInt(notation_, K::PUX_Notation, static_cast<int>(NumberNotation::Units));
    return stored == static_cast<int>(NumberNotation::Scientific) ? NumberNotation::Scientific : NumberNotation::Units;
}
// No event is raised, so a text already on screen keeps its old form until something sets it
// again.
void PUX_GameData::SetNotation(NumberNotation value) {
    notation_ = static_cast<int>(value);
    Store().SetInt(K::PUX_Notation, static_cast<int>(value));
}

int PUX_GameData::HighAirCount() { return CachedInt(highAirCount_, K::PUX_HighAirCount, 0); }
void PUX_GameData::SetHighAirCount(int value) {
    highAirCount_ = value;
    Store().SetInt(K::PUX_HighAirCount, value);
}

int PUX_GameData::GetNumBuyLv(int lv) { return Store().GetInt(Key(K::PUX_BuyNum, lv), 0); }
// Takes no count but adds one purchase to the level's total: after 4 purchases a call stores 5.
void PUX_GameData::SetNumBuyLv(int lv) { Store().SetInt(Key(K::PUX_BuyNum, lv), GetNumBuyLv(lv) + 1); }

int PUX_GameData::GetAchieveLv(int n) { return Store().GetInt(Key(K::PUX_AchieveLv, n), 0); }
// Adds one to counter n. The count is saved before the achievement rows hear of it, so a row that
// reads it back gets the same number.
void PUX_GameData::SetAchieveLv(int n) {
    const int count = GetAchieveLv(n) + 1;
    Store().SetInt(Key(K::PUX_AchieveLv, n), count);
    PUX_DataManager::Instance().AchieveCounterChanged(n, count);
}

bool PUX_GameData::GetAchieveItem(int id) { return Store().GetInt(Key(K::PUX_AchieveItem, id), 0) == 1; }
// Only the value 1 reads back as true; any other number counts as not set.
void PUX_GameData::SetAchieveItem(int id, int value) { Store().SetInt(Key(K::PUX_AchieveItem, id), value); }

bool PUX_GameData::GetStateAchieveItem(int id) { return Store().GetInt(Key(K::PUX_StateAchieveItem, id), 0) == 1; }
void PUX_GameData::SetStateAchieveItem(int id, int value) { Store().SetInt(Key(K::PUX_StateAchieveItem, id), value); }

// A level without an entry counts as a first time, so this stays true until SetIsFirstTime stores
// something other than 1.
bool PUX_GameData::GetIsFirstTime(int lv) { return Store().GetInt(Key(K::PUX_IsFirstTime, lv), 1) == 1; }
void PUX_GameData::SetIsFirstTime(int lv, int value) { Store().SetInt(Key(K::PUX_IsFirstTime, lv), value); }

// Follows the same rule: true by default, and ended by storing a value other than 1.
bool PUX_GameData::GetFirstAds() { return Store().GetInt(K::IsFirstAds, 1) == 1; }
void PUX_GameData::SetIsFirstAds(int value) { Store().SetInt(K::IsFirstAds, value); }

}  // namespace PUX_Cat
