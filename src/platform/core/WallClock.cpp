#include "platform/core/WallClock.h"

#include <cmath>
#include <ctime>
#include <cstdio>
#include <string>

namespace engine {
namespace {

std::shared_ptr<IWallClock>& Current() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

}  // namespace

std::chrono::system_clock::time_point SystemWallClock::Now() const { return std::chrono::system_clock::now(); }

std::chrono::minutes SystemWallClock::UtcOffset(std::chrono::system_clock::time_point moment) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

FakeWallClock::FakeWallClock(std::chrono::system_clock::time_point start, std::chrono::minutes utcOffset,
                             bool followFrames)
    : now_(start), offset_(utcOffset), followFrames_(followFrames) {}

void FakeWallClock::OnFrame(float seconds) {
    if (followFrames_) Advance(std::chrono::duration<double>(seconds));
}

void FakeWallClock::Advance(std::chrono::duration<double> by) {
    // Whole microseconds move the clock; the rest is carried so many small frames add up exactly.
    carry_ += by.count() * 1e6;
    const double whole = std::floor(carry_);
    carry_ -= whole;
    now_ += std::chrono::microseconds(static_cast<std::int64_t>(whole));
}

IWallClock& WallClock::Get() { return *Current(); }

void WallClock::Set(std::shared_ptr<IWallClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

std::int64_t WallClock::UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

LocalDateTime WallClock::LocalNow() { return ToLocal(Now()); }

LocalDateTime WallClock::ToLocal(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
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
    out.dayOfYear = static_cast<int>((days - sys_days{ymd.year() / January / 1}).count()) + 1;
    return out;
}

std::optional<WallClock::Parsed> WallClock::ParseIso8601(std::string_view text) {
    using namespace std::chrono;
    int y, mo, d, h = 0, mi = 0, s = 0, consumed = 0;
    const std::string str(text);
    if (std::sscanf(str.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6) {
        consumed = 0;
        if (std::sscanf(str.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3) return std::nullopt;
    }
    std::string_view rest = text.substr(static_cast<std::size_t>(consumed));
    int millis = 0;
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        int digits = 0;
        while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
            if (digits < 3) millis = millis * 10 + (rest.front() - '0');
            ++digits;
            rest.remove_prefix(1);
        }
        for (; digits < 3; ++digits) millis *= 10;
    }
    minutes offset{0};
    bool explicitOffset = false;
    if (!rest.empty() && (rest.front() == 'Z' || rest.front() == 'z')) {
        explicitOffset = true;
        rest.remove_prefix(1);
    } else if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        const int sign = rest.front() == '-' ? -1 : 1;
        int oh = 0, om = 0;
        const std::string tz(rest.substr(1));
        if (std::sscanf(tz.c_str(), "%2d:%2d", &oh, &om) < 1) return std::nullopt;
        offset = minutes(sign * (oh * 60 + om));
        explicitOffset = true;
        rest = {};
    }
    if (!rest.empty()) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
    const auto localMoment = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + milliseconds{millis};
    if (!explicitOffset) {
        // No zone given: the moment is in this machine's local time.
        offset = SystemWallClock().UtcOffset(time_point_cast<system_clock::duration>(localMoment));
    }
    return Parsed{time_point_cast<system_clock::duration>(localMoment - offset), offset};
}

}  // namespace engine
