/*
 * Turns a local date-time into fixed-width text and back. Format pads each field with zeros; Parse
 * reads the six numbers, then refuses leftover text and values outside the calendar or the clock.
 */
#include "services/DateTimeText.h"

#include <spdlog/fmt/fmt.h>

#include <chrono>
#include <cstdio>

namespace services {

std::string DateTimeText::Format(const engine::LocalDateTime& moment) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", moment.year, moment.month, moment.day, moment.hour,
                       moment.minute, moment.second);
}

std::optional<engine::LocalDateTime> DateTimeText::Parse(std::string_view text) {
    const std::string copy(text);
    engine::LocalDateTime moment;
    int consumed = 0;
    // %n stores the number of characters read and is not counted in the result, so a full match is
    // 6. "2026-12-30 15:45:00Z" gives 6 fields but 19 characters of 20, and is refused.
    const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &moment.year, &moment.month,
                                   &moment.day, &moment.hour, &moment.minute, &moment.second, &consumed);
    if (fields != 6 || static_cast<size_t>(consumed) != copy.size()) return std::nullopt;
    // The calendar check knows month lengths and leap years: 2026-02-29 is refused.
    const std::chrono::year_month_day date{std::chrono::year{moment.year},
                                           std::chrono::month{static_cast<unsigned>(moment.month)},
                                           std::chrono::day{static_cast<unsigned>(moment.day)}};
    if (!date.ok()) return std::nullopt;
    if (moment.hour < 0 || moment.hour > 23 || moment.minute < 0 || moment.minute > 59) return std::nullopt;
    if (moment.second < 0 || moment.second > 59) return std::nullopt;
    return moment;
}

}  // namespace services
