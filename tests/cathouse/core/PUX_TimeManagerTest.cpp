/*
 * Checks how the moment of the last visit is stored and how the time away is worked out from it.
 * SetLastTime writes a marked tick count to PlayerPrefs, and the offline getters compare it with
 * the fixture's clock, which the tests move by hand. Missing, damaged or future moments have to
 * count as no time away.
 */
#include <gtest/gtest.h>

#include "cathouse/CatHouseStateFixture.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_TimeManager;
using PUX_Cat::TimeType;
using std::chrono::minutes;
using std::chrono::seconds;

class PUX_TimeManagerTest : public CatHouseStateFixture {
protected:
    PUX_TimeManager& time = PUX_TimeManager::Instance();
};

TEST_F(PUX_TimeManagerTest, TheLastSeenMomentIsANegativeMarkedTickCountInUniversalTime) {
    time.SetLastTime();
    const std::string stored = engine::PlayerPrefs::GetString("PUX_LastTime");
    ASSERT_EQ(stored.front(), '-');
    // 2026-03-01 12:00 UTC in ticks since year 1, with bit 63 set.
    const std::int64_t ticks = 639'079'632'000'000'000;
    // Bit 63 is the sign bit, which is why the text starts with a minus. The detour through
    // uint64_t sets it without signed overflow.
    EXPECT_EQ(stored, std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (1ULL << 63))));
    EXPECT_EQ(PUX_TimeManager::ReadTicks(stored), ticks);
}

TEST_F(PUX_TimeManagerTest, TimeAwayIsMeasuredInEachUnitAndTruncated) {
    EXPECT_EQ(time.GetOfflineTimeToInt(TimeType::Second), 0);  // never seen: no time away
    time.SetLastTime();
    clock->Advance(seconds(2 * 3600 + 150) + std::chrono::milliseconds(700));
    EXPECT_EQ(time.GetOfflineTimeToInt(TimeType::Second), 7350);
    EXPECT_NEAR(time.GetOfflineTimeToDouble(TimeType::Second), 7350.7, 1e-6);
    // 7350.7 s is 122.5 minutes or 2.04 hours, and both are cut. An unknown unit is treated as
    // minutes.
    EXPECT_EQ(time.GetOfflineTimeToInt(TimeType::Minute), 122);
    EXPECT_EQ(time.GetOfflineTimeToInt(TimeType::Hour), 2);
    EXPECT_EQ(time.GetOfflineTimeToInt(static_cast<TimeType>(7)), 122);
}

TEST_F(PUX_TimeManagerTest, ATimeZoneChangeBetweenVisitsChangesNothing) {
    // Local time moves by 13 hours between the two calls, which would swamp the 120 s if local
    // time were stored.
    clock->SetUtcOffset(minutes(8 * 60));
    time.SetLastTime();
    clock->SetUtcOffset(minutes(-5 * 60));
    clock->Advance(seconds(120));
    EXPECT_EQ(time.GetOfflineTimeToInt(TimeType::Second), 120);
}

TEST_F(PUX_TimeManagerTest, AClockSetBackAFutureMomentOrADamagedTextIsNoTimeAway) {
    time.SetLastTime();
    clock->Advance(-seconds(3600));
    EXPECT_EQ(time.GetOfflineTimeToInt(TimeType::Second), 0);
    // The last text is bit 63 alone, a tick count of zero. It must give 0, not some two thousand
    // years away.
    for (const char* stored : {"yesterday", "", "12abc", "-9223372036854775808"}) {
        engine::PlayerPrefs::SetString("PUX_LastTime", stored);
        EXPECT_EQ(time.GetOfflineTimeToDouble(TimeType::Second), 0) << stored;
    }
}

}  // namespace
}  // namespace cathousetest
