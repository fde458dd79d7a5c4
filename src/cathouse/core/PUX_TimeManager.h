#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/SingleTon.h"

namespace PUX_Cat {

enum class TimeType : std::int32_t { Hour = 0, Minute = 1, Second = 2 };

// Measures the time since the player was last seen ("PUX_LastTime").
//
// The stored moment is the decimal text of a signed 64-bit value: the moment in universal time,
// counted in 100-nanosecond ticks since 0001-01-01 00:00:00, with bit 63 set as the local-time
// marker (so the text is negative). Universal time keeps a time-zone change between two visits
// from changing the time away.
// It lives for the process: leaving the cat house does not reset it.
class PUX_TimeManager : public engine::SingleTon<PUX_TimeManager> {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // Whole hours, seconds, or (any other unit) minutes away, truncated toward zero.
    int GetOfflineTimeToInt(TimeType unit);
    double GetOfflineTimeToDouble(TimeType unit);
    // Stores now under "PUX_LastTime".
    void SetLastTime();

    // The stored text of now.
    static std::string NowText();
    // Universal ticks of a stored text; null for a text that is not such a value.
    static std::optional<std::int64_t> ReadTicks(std::string_view text);
    static std::int64_t NowTicks();

private:
    double SecondsAway();
};

}  // namespace PUX_Cat
