/*
 * Turns the raw reply of the time service into a moment and judges whether it is believable. Parse
 * cuts off the two leading characters, trims blanks and reads the rest first as an integer, then
 * as a decimal fraction. Plausible is a separate step that the caller must apply to the result.
 */
#include "dressup/economy/NetworkTimeBody.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace dressup {
namespace {

using namespace std::chrono;

constexpr std::size_t kPrefixLength = 2;
constexpr std::string_view kBlank = " \t\r\n\f\v";
// 2025-01-01 00:00 UTC.
constexpr sys_days kEarliest = year{2025} / January / 1;
constexpr hours kMostAhead{48};

}  // namespace

std::optional<engine::WallTime> NetworkTimeBody::Parse(std::string_view body) {
    if (body.size() <= kPrefixLength) return std::nullopt;
    std::string_view number = body.substr(kPrefixLength);
    const auto first = number.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return std::nullopt;
    number = number.substr(first, number.find_last_not_of(kBlank) - first + 1);

    // The first millisecond after the last supported year, hence an exclusive limit.
    const auto latest = duration_cast<milliseconds>(
        (sys_days{year{engine::WallClock::kLastYear} / December / 31} + days{1}).time_since_epoch());
    const char* const last = number.data() + number.size();
    // Whole milliseconds are read exactly; a double would round those of far years.
    std::int64_t whole = 0;
    // Text such as "1500.25" stops at the point, so end differs from last and the number is read
    // again below as a double.
    if (const auto [end, error] = std::from_chars(number.data(), last, whole); error == std::errc{} && end == last) {
        if (whole < 0 || whole >= latest.count()) return std::nullopt;
        return engine::WallTime{milliseconds{whole}};
    }
    double fraction = 0;
    const auto [end, error] = std::from_chars(number.data(), last, fraction);
    if (error != std::errc{} || end != last || !std::isfinite(fraction)) return std::nullopt;
    // Checked before converting, so a huge number cannot overflow the microsecond count.
    if (fraction < 0 || fraction >= static_cast<double>(latest.count())) return std::nullopt;
    // Keeps the fraction by counting microseconds: 1500.25 ms becomes 1500250.
    return engine::WallTime{microseconds{std::llround(fraction * 1000)}};
}

bool NetworkTimeBody::Plausible(engine::WallTime moment, engine::WallTime deviceNow) {
    return moment >= kEarliest && moment <= deviceNow + kMostAhead;
}

}  // namespace dressup
