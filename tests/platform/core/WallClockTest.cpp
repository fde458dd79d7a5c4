#include <gtest/gtest.h>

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
    EXPECT_EQ(WallClock::UnixSeconds(), sys_days{2026y / March / 2}.time_since_epoch().count() * 86400 + 86400 - 8 * 3600);
    WallClock::Set(nullptr);
}

TEST(WallClock, ParsesZonesAndRejectsJunk) {
    auto utc = WallClock::ParseIso8601("2026-01-02T03:04:05Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(duration_cast<seconds>(utc->moment.time_since_epoch()).count(), 1767323045);
    EXPECT_EQ(utc->utcOffset, minutes(0));
    for (const char* bad : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-01-02T03:04:05Zjunk"})
        EXPECT_FALSE(WallClock::ParseIso8601(bad)) << bad;
}
