#pragma once

#include <cstdint>

#include "platform/core/WallClock.h"

namespace PUX_Cat {

// Arithmetic on local calendar moments, as the sign-in, the tasks and the energy keep them.
class CalendarDay {
public:
    // Days since 1 January 1970 of the moment's calendar date.
    static std::int64_t DayNumber(const engine::LocalDateTime& moment);
    // Seconds since 1 January 1970 00:00 of the moment, read as if it were universal time.
    static std::int64_t Seconds(const engine::LocalDateTime& moment);
    // The calendar date of `later` comes after the one of `earlier`.
    static bool IsLaterDay(const engine::LocalDateTime& later, const engine::LocalDateTime& earlier);
};

}  // namespace PUX_Cat
