/*
 * Supplies the current moment through one replaceable clock, converts moments to local calendar
 * fields and parses ISO 8601 text. The static WallClock calls go to whichever clock Set installed
 * last, and the system clock serves until then. Parsing works by small Take helpers that each cut
 * what they recognise off the front of the text, so their order in a condition is the grammar.
 */
#include "platform/core/WallClock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

std::shared_ptr<IWallClock>& Current() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

// Reads exactly `count` digits from the front of `text`.
bool TakeDigits(std::string_view& text, std::size_t count, int& out) {
    // The text is shortened only when all digits are there; after a failure `out` may hold part of
    // a number.
    if (text.size() < count) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return true;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// ".mmm": milliseconds from the first three digits, further digits read and dropped.
bool TakeFraction(std::string_view& text, int& millis) {
    millis = 0;
    // A missing fraction is fine, but a dot with no digit after it fails at the end.
    if (!Take(text, '.')) return true;
    int digits = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        if (digits < 3) millis = millis * 10 + (text.front() - '0');
        ++digits;
        text.remove_prefix(1);
    }
    // Short fractions are scaled up: ".5" reads 5 and becomes 500, while ".1239" stops at 123.
    for (int d = digits; d < 3; ++d) millis *= 10;
    return digits > 0;
}

// "Z", or "+hh:mm" / "-hh:mm" within the offsets time zones use (-12:00 to +14:00).
std::optional<minutes> TakeOffset(std::string_view& text) {
    if (Take(text, 'Z') || Take(text, 'z')) return minutes{0};
    // The sign has to be noted before Take removes it from the text.
    const bool negative = !text.empty() && text.front() == '-';
    if (!Take(text, '+') && !Take(text, '-')) return std::nullopt;
    int h = 0, m = 0;
    if (!TakeDigits(text, 2, h) || !Take(text, ':') || !TakeDigits(text, 2, m) || m > 59) return std::nullopt;
    // The sign covers hours and minutes together, so "-03:30" gives -210 minutes.
    const minutes offset{(negative ? -1 : 1) * (h * 60 + m)};
    if (offset < -hours{12} || offset > hours{14}) return std::nullopt;
    return offset;
}

}  // namespace

WallTime SystemWallClock::Now() const { return time_point_cast<microseconds>(system_clock::now()); }

minutes SystemWallClock::UtcOffset(WallTime moment) const {
    // Rounds down to whole seconds, also for moments before 1970, where a plain cast would round
    // towards zero.
    const auto t = static_cast<std::time_t>(floor<seconds>(moment).time_since_epoch().count());
    std::tm local{};
    // When the system cannot convert the moment, local time is taken to be UTC.
    if (localtime_r(&t, &local) == nullptr) return minutes{0};
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

void FakeWallClock::OnFrame(float seconds) {
    if (followFrames_) Advance(duration<double>(seconds));
}

bool FakeWallClock::Advance(duration<double> by) {
    // Whole microseconds move the clock; the rest is carried so many small frames add up exactly.
    const double total = carry_ + by.count() * 1e6;
    if (!std::isfinite(total)) return false;
    // Rounding down keeps the carry from 0 up to 1 even for backward moves: a total of -0.25 moves
    // the clock by -1 and carries 0.75.
    const double whole = std::floor(total);
    // The supported years span less than 3.2e17 microseconds, far inside a 64-bit count.
    constexpr double kSpan = 4e17;
    // Must come before the cast below, since converting a double that does not fit a 64-bit
    // integer is undefined.
    if (std::fabs(whole) > kSpan) return false;
    const WallTime next = now_ + microseconds(static_cast<std::int64_t>(whole));
    if (!WallClock::InRange(next)) return false;
    // The carry and the clock change only here, after every check has passed, so a refused move
    // leaves both as they were.
    carry_ = total - whole;
    now_ = next;
    return true;
}

IWallClock& WallClock::Get() { return *Current(); }

void WallClock::Set(std::shared_ptr<IWallClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

std::int64_t WallClock::UnixMilliseconds() { return duration_cast<milliseconds>(Now().time_since_epoch()).count(); }

LocalDateTime WallClock::LocalNow() { return ToLocal(Now()); }

bool WallClock::InRange(WallTime moment) {
    const auto first = sys_days{year{kFirstYear} / January / 1};
    const auto afterLast = sys_days{year{kLastYear + 1} / January / 1};
    // The end is exclusive, so the last microsecond of year 9999 still counts.
    return moment >= first && moment < afterLast;
}

LocalDateTime WallClock::ToLocal(WallTime moment) {
    // The sum is still typed as a UTC moment, but its calendar fields now read as local time.
    // Everything below relies on that.
    const auto local = moment + Get().UtcOffset(moment);
    const auto days = floor<std::chrono::days>(local);
    const year_month_day ymd{days};
    const hh_mm_ss hms{floor<milliseconds>(local - days)};
    LocalDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(hms.hours().count());
    out.minute = static_cast<int>(hms.minutes().count());
    out.second = static_cast<int>(hms.seconds().count());
    out.millisecond = static_cast<int>(hms.subseconds().count());
    out.dayOfWeek = static_cast<int>(weekday{days}.c_encoding());
    // January 1 is zero days after itself, hence the added one.
    out.dayOfYear = static_cast<int>((days - sys_days{ymd.year() / January / 1}).count()) + 1;
    return out;
}

std::optional<WallClock::Parsed> WallClock::ParseIso8601(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, millis = 0;
    if (!TakeDigits(text, 4, y) || !Take(text, '-') || !TakeDigits(text, 2, mo) || !Take(text, '-') ||
        !TakeDigits(text, 2, d))
        return std::nullopt;
    if (Take(text, 'T')) {
        if (!TakeDigits(text, 2, h) || !Take(text, ':') || !TakeDigits(text, 2, mi) || !Take(text, ':') ||
            !TakeDigits(text, 2, s) || !TakeFraction(text, millis))
            return std::nullopt;
    }
    std::optional<minutes> offset;
    // Whatever is left must be one complete offset. It may follow a bare date too, so
    // "2026-03-01Z" is accepted.
    if (!text.empty()) {
        offset = TakeOffset(text);
        if (!offset || !text.empty()) return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The digits alone allow dates such as February 30, which ok() rejects. A leap second written
    // as 60 is refused as well.
    if (y < kFirstYear || y > kLastYear || !ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const auto localMoment = time_point_cast<microseconds>(sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} +
                                                           milliseconds{millis});
    // No zone given: the moment is in this machine's local time.
    if (!offset) offset = SystemWallClock().UtcOffset(localMoment);
    // Local time is UTC plus the offset, so "2026-03-01T08:30:00+09:00" becomes 23:30 UTC on
    // February 28.
    const WallTime moment = localMoment - *offset;
    // The year check above saw the local year; the offset can still push the moment out, as
    // "1970-01-01T00:00:00+01:00" falls in 1969.
    if (!InRange(moment)) return std::nullopt;
    return Parsed{moment, *offset};
}

}  // namespace engine
