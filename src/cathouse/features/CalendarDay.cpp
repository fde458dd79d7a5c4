/*
 * Turns local date-times into whole day and second counts through std::chrono's calendar, so
 * moments can be subtracted or compared without handling month lengths or leap years.
 */
#include "cathouse/features/CalendarDay.h"

#include <chrono>

namespace PUX_Cat {

std::int64_t CalendarDay::DayNumber(const engine::LocalDateTime& m) {
    const std::chrono::year_month_day date{std::chrono::year(m.year), std::chrono::month(static_cast<unsigned>(m.month)),
                                           std::chrono::day(static_cast<unsigned>(m.day))};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

std::int64_t CalendarDay::Seconds(const engine::LocalDateTime& m) {
    return DayNumber(m) * 86400 + m.hour * 3600 + m.minute * 60 + m.second;
}

bool CalendarDay::IsLaterDay(const engine::LocalDateTime& later, const engine::LocalDateTime& earlier) {
    // The time of day plays no part: 23:59 and 00:01 the next morning are one day apart.
    return DayNumber(later) > DayNumber(earlier);
}

}  // namespace PUX_Cat
