/*
 * Tests the replaceable wall clock and its ISO 8601 parser. A parsed moment and UTC offset seed a
 * FakeWallClock, which WallClock::Set installs so that App's frames move it and LocalNow reads it.
 * The parser is tested at both ends of its year range and with malformed text, and the fake clock
 * with moves it must refuse.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/App.h"
#include "platform/core/WallClock.h"

using namespace engine;
using namespace std::chrono;

TEST(WallClock, FakeClockGivesLocalDateAndMovesWithFrames) {
    App app;
    auto parsed = WallClock::ParseIso8601("2026-03-01T23:59:59.500+08:00");
    ASSERT_TRUE(parsed);
    auto clock = std::make_shared<FakeWallClock>(parsed->moment, parsed->utcOffset);
    WallClock::Set(clock);
    LocalDateTime local = WallClock::LocalNow();
    EXPECT_EQ(local.year, 2026);
    EXPECT_EQ(local.day, 1);
    EXPECT_EQ(local.hour, 23);
    EXPECT_EQ(local.millisecond, 500);
    // Thirty frames of 1/60 s make 0.5 s, exactly what is missing to midnight, so the date, hour
    // and second all roll over.
    app.RunFrames(30, 1.0f / 60);
    local = WallClock::LocalNow();
    EXPECT_EQ(local.month, 3);
    EXPECT_EQ(local.day, 2);
    EXPECT_EQ(local.hour, 0);
    EXPECT_EQ(local.second, 0);
    EXPECT_EQ(local.millisecond, 0);
    EXPECT_EQ(local.dayOfWeek, 1);  // 2 March 2026 is a Monday
    clock->Advance(hours(24));
    EXPECT_EQ(WallClock::LocalNow().day, 3);
    // Local time is now 3 March 00:00 at +08:00, which is 2 March 16:00 UTC: midnight of 2 March
    // plus one day minus eight hours.
    EXPECT_EQ(WallClock::UnixSeconds(), sys_days{2026y / March / 2}.time_since_epoch().count() * 86400 + 86400 - 8 * 3600);
    // The installed clock is static state shared between tests, so the fake is taken out at the
    // end.
    WallClock::Set(nullptr);
}

TEST(WallClock, ParsesZonesAndRejectsJunk) {
    auto utc = WallClock::ParseIso8601("2026-01-02T03:04:05Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(duration_cast<seconds>(utc->moment.time_since_epoch()).count(), 1767323045);
    EXPECT_EQ(utc->utcOffset, minutes(0));
    // Covers month 13, hour 24, second 60, years outside 1970 to 9999, offsets of 15 hours and
    // more, stray signs, trailing characters and a fraction without digits.
    for (const char* bad : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-01-02T03:04:05Zjunk", "1000-01-01",
                            "1969-12-31T23:59:59Z", "10000-01-01", "2026-01-02T03:04:05+99:99",
                            "2026-01-02T03:04:05+15:00", "2026--1-02", "2026-01-02T-1:04:05Z", "2026-01-02T03:04:60Z",
                            "2026-01-02T24:00:00Z", "2026-01-02 ", "2026-01-02T03:04:05.Z", "+2026-01-02"})
        EXPECT_FALSE(WallClock::ParseIso8601(bad)) << bad;
}

TEST(WallClock, CoversTheYears1970To9999AndRefusesMovesBeyond) {
    const struct {
        const char* text;
        std::int64_t unixSeconds;
    } edges[] = {
        {"1970-01-01", 0},
        {"2262-04-12T00:00:00Z", 9223372800},
        {"9999-12-31T23:59:59Z", 253402300799},
        {"9999-12-31T23:59:59.999-00:00", 253402300799},
    };
    for (const auto& edge : edges) {
        const auto parsed = WallClock::ParseIso8601(edge.text);
        ASSERT_TRUE(parsed) << edge.text;
        if (parsed->utcOffset == minutes(0)) {
            // Rounding down to whole seconds removes the .999, so the last two rows share one
            // expected value.
            EXPECT_EQ(floor<seconds>(parsed->moment).time_since_epoch().count(), edge.unixSeconds) << edge.text;
        }
    }
    const auto start = WallClock::ParseIso8601("9999-12-31T00:00:00Z");
    FakeWallClock clock(start->moment);
    // The clock stands at the start of the last supported day, so even one day forward leaves the
    // range. The huge, NaN and infinite values must be refused before any conversion to clock
    // ticks, which could not hold them.
    for (const double seconds : {86400.0, 1e10, 1e300, -1e300, std::nan(""), double(INFINITY)})
        EXPECT_FALSE(clock.Advance(duration<double>(seconds))) << seconds;
    EXPECT_EQ(clock.Now(), start->moment) << "a refused move leaves the clock alone";
    EXPECT_TRUE(clock.Advance(duration<double>(-1e10)));
    // 1e10 s is about 115740.7 days, and the part day moves the result into the previous date,
    // hence the floor to days.
    EXPECT_EQ(year_month_day{floor<days>(clock.Now())}, 9683y / February / 9);
}
