/*
 * Turns launches, play minutes and watched adverts into tracked events, with PlayerPrefs as the
 * memory between launches. Start sets up the service, then a delayed step checks retention once
 * and begins the minute tick. The advert methods are static and need no instance: each raises its
 * own stored counter and reports a value derived from it. All events go through SendEvent, which
 * keeps one stored mark per name for those that may be sent only once.
 */
#include "services/AttributionEvents.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Saturating.h"
#include "platform/device/Device.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/sdk/Attribution.h"
#include "services/BuildSettings.h"
#include "services/DateTimeText.h"

namespace services {
namespace {

using engine::PlayerPrefs;

constexpr const char* kFirstLogin = "firstLogin";
constexpr const char* kLastLogin = "lastLogin";
constexpr const char* kFirstStart = "AttributionFirstStart";
constexpr const char* kTotalMins = "totalMins";
constexpr const char* kRewardAdsCount = "rewardAdsCount";
constexpr const char* kIntersAdsCount = "IntersAdsCount";

constexpr float kStartDelay = 5;
constexpr float kMinute = 60;
// The first day count that no longer reports: 0 to 6 whole days give day_1_start to day_7_start.
constexpr int kLastRetentionDay = 7;

// Play minutes at which levels 1, 2, ... are reached.
constexpr std::array<int, 30> kLevelMinutes = {
    1,    5,    10,   15,   20,   30,   40,    60,    120,   300,   600,   900,   1200,  1500,  1800,
    2400, 3000, 3600, 4200, 5400, 6600, 7800, 9000, 12000, 15000, 18000, 21000, 24000, 27000, 30000};

const AttributionEvents::Properties kUp = {{"up", "1"}};

// Reads the local fields as plain calendar time without a zone, which is enough for taking
// differences between two such moments.
std::chrono::sys_seconds AsSeconds(const engine::LocalDateTime& moment) {
    using namespace std::chrono;
    const sys_days date = year{moment.year} / month{static_cast<unsigned>(moment.month)} /
                          day{static_cast<unsigned>(moment.day)};
    return date + hours{moment.hour} + minutes{moment.minute} + seconds{moment.second};
}

bool SameDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Whole days between two local moments, either way round.
long WholeDaysBetween(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    const auto apart = std::chrono::abs(AsSeconds(a) - AsSeconds(b));
    // The cast cuts off part days, so 47 hours count as 1 day. This measures elapsed time, not
    // calendar dates crossed.
    return static_cast<long>(std::chrono::duration_cast<std::chrono::days>(apart).count());
}

std::optional<engine::LocalDateTime> StoredDateTime(const char* key) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    auto parsed = DateTimeText::Parse(text);
    if (!parsed) spdlog::warn("attribution: stored {} \"{}\" is unreadable, taken as missing", key, text);
    return parsed;
}

}  // namespace

void AttributionEvents::Start() {
    engine::Attribution::SetDevKey(BuildSettings::AttributionDevKey);
    engine::Attribution::SetCollectDeviceIds(false);
    engine::Attribution::SetAppId(engine::Device::ApplicationIdentifier());
    engine::Attribution::Init(BuildSettings::AttributionDevKey);
    // The minute timer is started inside the delayed step, so the first minute is counted 65
    // seconds after Start and always after the retention check.
    Invoke(kStartDelay, [this] {
        CheckRetention();
        InvokeRepeating(kMinute, kMinute, [this] { CountPlayMinute(); });
    });
    if (!PlayerPrefs::HasKey(kFirstStart)) PlayerPrefs::SetInt(kFirstStart, 1);
}

void AttributionEvents::SendEvent(const std::string& name, const Properties& properties, bool repeatable) {
    if (!repeatable) {
        // The mark depends on the name alone, so a once-only event with other properties is still
        // held back.
        const std::string mark = BuildSettings::AttributionOncePrefix + name;
        if (PlayerPrefs::GetInt(mark) == 1) return;
        // Marked before tracking, so the event is handed over at most once and is not repeated on
        // a later launch.
        PlayerPrefs::SetInt(mark, 1);
    }
    engine::Attribution::TrackEvent(name, properties);
}

void AttributionEvents::WatchRewardAdsFinish() {
    const int count = AddToCounter(kRewardAdsCount);
    SendEvent("rewardAdsPersonalValue", {{"imputedValue", ImputedValue(count)}}, true);
    CheckNewUser(count);
}

void AttributionEvents::WatchIntersAdsFinish() {
    const int count = AddToCounter(kIntersAdsCount);
    SendEvent("IntersdAdsPersonalValue", {{"imputedValue", ImputedValue(count)}}, true);
    CheckNewUser(count);
}

void AttributionEvents::CheckRetention() {
    const engine::LocalDateTime now = engine::WallClock::LocalNow();
    const std::optional<engine::LocalDateTime> lastLogin = StoredDateTime(kLastLogin);
    // Also taken when the stored text is unreadable. The first login is then set to now and the
    // day count starts over, while the mark keeps day_1_start from being sent twice.
    if (!lastLogin) {
        PlayerPrefs::SetString(kFirstLogin, DateTimeText::Format(now));
        SendEvent("day_1_start", kUp, false);
        PlayerPrefs::SetString(kLastLogin, DateTimeText::Format(now));
        return;
    }
    // Later launches on the same date change nothing, so at most one retention event is considered
    // per date.
    if (SameDate(*lastLogin, now)) return;
    // Stored before the early returns below, so the date counts as seen even when no event
    // follows.
    PlayerPrefs::SetString(kLastLogin, DateTimeText::Format(now));
    const std::optional<engine::LocalDateTime> firstLogin = StoredDateTime(kFirstLogin);
    if (!firstLogin) return;
    const long days = WholeDaysBetween(now, *firstLogin);
    if (days >= kLastRetentionDay) return;
    // A first login on the 1st at 10:00 and a launch on the 3rd at 09:00 are 47 hours apart, so
    // days is 1 and day_2_start is sent.
    SendEvent(fmt::format("day_{}_start", days + 1), kUp, false);
}

void AttributionEvents::CountPlayMinute() {
    // The stored total is read on the first tick only; after that the member is the running count
    // and is written back each minute.
    if (!minutesRead_) {
        totalMins = PlayerPrefs::GetInt(kTotalMins);
        minutesRead_ = true;
    }
    // Stops at the largest int instead of overflowing.
    totalMins = engine::SaturatingAdd(totalMins, 1);
    PlayerPrefs::SetInt(kTotalMins, totalMins);
    // An exact match is enough because the total grows by one per tick. At 30 minutes the index is
    // 5, so level 6 is reported.
    const auto reached = std::find(kLevelMinutes.begin(), kLevelMinutes.end(), totalMins);
    if (reached == kLevelMinutes.end()) return;
    const std::string level = std::to_string(reached - kLevelMinutes.begin() + 1);
    const std::string levelEvent = "time_level_" + level;
    // One once-only mark for every level of "af_level_achieved" would report level 1 alone, so
    // the level's own mark decides for both events.
    if (PlayerPrefs::GetInt(BuildSettings::AttributionOncePrefix + levelEvent, 0) == 1) return;
    SendEvent("af_level_achieved", {{"af_level", level}}, true);
    // This call sets the mark tested above, which holds back both events from then on.
    SendEvent(levelEvent, kUp, false);
}

// Rewarded videos and interstitials are counted separately but share these event names, so
// whichever counter first reaches 5 or 10 sends the event and the other is held back by the mark.
void AttributionEvents::CheckNewUser(int count) {
    if (count == 10) SendEvent("new_user_ads_10", kUp, false);
    if (count == 5) SendEvent("new_user_ads_5", kUp, false);
}

int AttributionEvents::AddToCounter(const char* key) {
    return PlayerPrefs::AddToInt(key, 1);
}

// Dividing by 100.0 keeps the fraction: a count of 7 gives "0.07", where whole-number division
// would give 0.
std::string AttributionEvents::ImputedValue(int count) { return fmt::format("{}", count / 100.0); }

}  // namespace services
