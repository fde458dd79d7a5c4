/*
 * Converts between stored text and local date-times. Parse lets Fields split the text into six
 * numbers, uses the width of the first to choose between the two layouts, rejects impossible
 * values and then derives the weekday and the day of the year. Both stay in local time, with no
 * zone conversion.
 */
#include "cathouse/core/DateText.h"

#include <spdlog/fmt/fmt.h>

#include <array>
#include <charconv>
#include <chrono>

namespace PUX_Cat {
namespace {

// The numbers of "a/b/c d:e:f", each up to `widths`; null when the text has another shape.
std::optional<std::array<int, 6>> Fields(std::string_view text, int& firstWidth) {
    std::array<int, 6> out{};
    constexpr std::array<char, 5> separators = {'/', '/', ' ', ':', ':'};
    std::size_t at = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Digits only: a sign would let a negative field through.
        if (at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
        const char* begin = text.data() + at;
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), out[i]);
        // A number too large for int sets the error, and one longer than four digits is refused
        // even if it fits, leading zeros included.
        if (error != std::errc{} || end == begin || end - begin > 4) return std::nullopt;
        if (i == 0) firstWidth = static_cast<int>(end - begin);
        at = static_cast<std::size_t>(end - text.data());
        if (i + 1 < out.size()) {
            if (at >= text.size() || text[at] != separators[i]) return std::nullopt;
            ++at;
        }
    }
    // Text left over after the seconds makes the whole parse fail.
    if (at != text.size()) return std::nullopt;
    return out;
}

}  // namespace

std::string DateText::Format(const engine::LocalDateTime& m) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", m.month, m.day, m.year, m.hour, m.minute, m.second);
}

std::optional<engine::LocalDateTime> DateText::Parse(std::string_view text) {
    int firstWidth = 0;
    const auto fields = Fields(text, firstWidth);
    if (!fields) return std::nullopt;
    engine::LocalDateTime m;
    // Four digits up front mean the year leads: "2024/3/5 7:08:09" gives width 4, while
    // "03/05/2024 07:08:09" gives 2 and is read month first.
    if (firstWidth == 4) {
        m.year = (*fields)[0];
        m.month = (*fields)[1];
        m.day = (*fields)[2];
    } else {
        m.month = (*fields)[0];
        m.day = (*fields)[1];
        m.year = (*fields)[2];
    }
    m.hour = (*fields)[3];
    m.minute = (*fields)[4];
    m.second = (*fields)[5];
    // The calendar types keep a month or a day in one byte, so 263 would pass as 7: check first.
    if (m.month < 1 || m.month > 12 || m.day < 1 || m.day > 31) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(m.year), std::chrono::month(static_cast<unsigned>(m.month)),
                                           std::chrono::day(static_cast<unsigned>(m.day))};
    // The calendar check catches days a month lacks, such as 30 February, or 29 February in 2023.
    // The time needs no lower bound because Fields accepts no sign.
    if (!date.ok() || m.hour > 23 || m.minute > 59 || m.second > 59) return std::nullopt;
    const std::chrono::sys_days days(date);
    // This encoding counts from Sunday as 0 to Saturday as 6.
    m.dayOfWeek = static_cast<int>(std::chrono::weekday(days).c_encoding());
    const std::chrono::sys_days newYear(std::chrono::year_month_day{date.year(), std::chrono::January, std::chrono::day(1)});
    // Days since 1 January plus one: 1 March 2024 is 60 days later, so it becomes 61.
    m.dayOfYear = static_cast<int>((days - newYear).count()) + 1;
    return m;
}

bool DateText::SameDay(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace PUX_Cat
