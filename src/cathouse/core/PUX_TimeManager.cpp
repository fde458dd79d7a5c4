/*
 * Turns wall-clock time into a stored text and back into a time away. SetLastTime writes the
 * marked text of now through NowText; the getters go through SecondsAway, which reads it back with
 * ReadTicks and subtracts it from NowTicks. The preferences entry is the only state, so measure
 * the time away before calling SetLastTime again.
 */
#include "cathouse/core/PUX_TimeManager.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>

#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_PrefsStore.h"
#include "platform/core/WallClock.h"

namespace PUX_Cat {
namespace {

// The top bit of the 64-bit value, also its sign bit; tick counts in use stay below it, so it can
// be set and cleared without touching the ticks.
constexpr std::uint64_t kLocalMarker = std::uint64_t{1} << 63;

}  // namespace

std::int64_t PUX_TimeManager::NowTicks() {
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(engine::WallClock::Now().time_since_epoch());
    // One tick is 100 ns, so one second after the Unix epoch adds 1,000,000,000 / 100 = 10,000,000
    // ticks.
    return kUnixEpochTicks + since.count() / 100;
}

std::string PUX_TimeManager::NowText() {
    const std::uint64_t marked = static_cast<std::uint64_t>(NowTicks()) | kLocalMarker;
    return std::to_string(static_cast<std::int64_t>(marked));
}

std::optional<std::int64_t> PUX_TimeManager::ReadTicks(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: empty text, "12x" and values beyond 64 bits are all
    // refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // Clearing the bit accepts text written with or without the marker.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & ~kLocalMarker);
    if (ticks <= 0) return std::nullopt;
    return ticks;
}

double PUX_TimeManager::SecondsAway() {
    auto& store = PUX_PrefsStore::Instance();
    if (!store.HasKey(PUX_Const::PUX_LastTime)) return 0;
    const std::string stored = store.GetString(PUX_Const::PUX_LastTime, "");
    const auto then = ReadTicks(stored);
    if (!then) {
        spdlog::error("the last-seen moment \"{}\" is not a time; counting no time away", stored);
        return 0;
    }
    const std::int64_t away = NowTicks() - *then;
    // A clock set back, or a moment stored in the future, is no time away at all.
    if (away <= 0) return 0;
    return static_cast<double>(away) / kTicksPerSecond;
}

double PUX_TimeManager::GetOfflineTimeToDouble(TimeType unit) {
    const double seconds = SecondsAway();
    switch (unit) {
        case TimeType::Hour: return seconds / 3600;
        case TimeType::Second: return seconds;
        default: return seconds / 60;
    }
}

int PUX_TimeManager::GetOfflineTimeToInt(TimeType unit) {
    const double value = GetOfflineTimeToDouble(unit);
    // Casting a double beyond the int range is undefined, so long absences stop at the largest
    // int.
    if (value >= 2147483647.0) return 2147483647;
    return static_cast<int>(value);
}

void PUX_TimeManager::SetLastTime() { PUX_PrefsStore::Instance().SetString(PUX_Const::PUX_LastTime, NowText()); }

}  // namespace PUX_Cat
