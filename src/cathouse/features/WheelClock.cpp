/*
 * Does the calendar arithmetic behind the wheel's countdown: a resting moment, a shift by seconds,
 * and that shift applied to the stored moment for time away.
 */
#include "cathouse/features/WheelClock.h"

#include <chrono>

#include "cathouse/core/PUX_DataManager.h"

namespace PUX_Cat {

engine::LocalDateTime WheelClock::Full() {
    engine::LocalDateTime full;
    full.year = 2020;
    full.month = 2;
    full.day = 20;
    full.hour = 8;
    // Thursday, counting from Sunday as 0, and day 31 + 20 = 51 of the year, the same values
    // AddSeconds works out.
    full.dayOfWeek = 4;
    full.dayOfYear = 51;
    return full;
}

// Passes through a single count of seconds, so borrowing crosses days and months: 2020-02-20
// 00:00:00 less 1 s gives 02-19 23:59:59, which RunOut accepts.
engine::LocalDateTime WheelClock::AddSeconds(const engine::LocalDateTime& moment, long long seconds) {
    using namespace std::chrono;
    const sys_days day = year_month_day{year(moment.year), month(static_cast<unsigned>(moment.month)),
                                        std::chrono::day(static_cast<unsigned>(moment.day))};
    const sys_seconds at =
        day + hours(moment.hour) + minutes(moment.minute) + std::chrono::seconds(moment.second + seconds);
    // floor rounds to the earlier midnight, so the time of day left over is never negative.
    const sys_days newDay = floor<days>(at);
    const year_month_day date(newDay);
    const hh_mm_ss<std::chrono::seconds> time(at - newDay);
    engine::LocalDateTime out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(time.hours().count());
    out.minute = static_cast<int>(time.minutes().count());
    out.second = static_cast<int>(time.seconds().count());
    out.millisecond = moment.millisecond;
    out.dayOfWeek = static_cast<int>(weekday(newDay).c_encoding());
    out.dayOfYear = static_cast<int>((newDay - sys_days(year_month_day{date.year(), January, std::chrono::day(1)})).count()) + 1;
    return out;
}

void WheelClock::Away(int seconds) {
    if (seconds <= 0) return;
    PUX_GameData& game = PUX_DataManager::Instance().GameData();
    game.SetTurnResumeTime(AddSeconds(game.TurnResumeTime(), -static_cast<long long>(seconds)));
}

}  // namespace PUX_Cat
