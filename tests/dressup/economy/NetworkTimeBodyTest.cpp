/*
 * Checks how a time answer from the network is turned into a moment, whether that moment is
 * believed, and when a new sign-in day begins. Parse judges the text alone, Plausible compares the
 * result with the device clock, and IsNewDay compares two local dates. All three are called
 * without a network or a running game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "dressup/economy/NetQiandao.h"
#include "dressup/economy/NetworkTimeBody.h"

namespace {

using namespace std::chrono;
using dressup::NetworkTimeBody;

TEST(NetworkTimeBody, ReadsTheMillisecondsAfterTwoCharacters) {
    const engine::WallTime moment{milliseconds{1767052800123}};
    // The two leading characters may be anything; blanks around the number and an exponent are
    // accepted, while a sign, hex digits or a second number are not. 400 nines overflow a double,
    // and 1e300 fits one but not a 64-bit count of milliseconds.
    const struct {
        std::string body;
        bool read;
    } cases[] = {
        {"xx1767052800123", true},      {"ok 1767052800123\r\n", true}, {"xx1.767052800123e12", true},
        {"", false},                    {"  \n ", false},               {"xx", false},
        {"xx   ", false},               {"x", false},       {"xx-5", false},
        {"xxinf", false},               {"xxnan", false},               {"xx0x1A", false},
        {"xx1767052800123 1", false},   {"xx" + std::string(400, '9'), false},
        {"xx1e300", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto read = NetworkTimeBody::Parse(c.body);
        ASSERT_EQ(read.has_value(), c.read);
        // A refused body passes the check above with an empty result, which must not be
        // dereferenced.
        if (read) {
            EXPECT_EQ(duration_cast<milliseconds>(read->time_since_epoch()).count(), 1767052800123);
        }
    }
    // Far years keep every millisecond.
    EXPECT_EQ(NetworkTimeBody::Parse("xx176705280017670"), engine::WallTime{milliseconds{176705280017670}});
    // Zero is a time, 1970, which no answer of today can be.
    EXPECT_EQ(NetworkTimeBody::Parse("xx0"), engine::WallTime{});
    EXPECT_FALSE(NetworkTimeBody::Plausible(engine::WallTime{}, moment));
}

TEST(NetworkTimeBody, BelievesOnlyTimesSinceTheGameAndNearTheDeviceClock) {
    // The limits are uneven: 47 hours ahead of the device passes and 3 days does not, yet 300 days
    // behind, in May 2025, still passes.
    const engine::WallTime device{sys_days{year{2026} / 3 / 1}};
    EXPECT_TRUE(NetworkTimeBody::Plausible(device, device));
    EXPECT_TRUE(NetworkTimeBody::Plausible(device + hours{47}, device)) << "a device clock a day behind";
    EXPECT_TRUE(NetworkTimeBody::Plausible(device - days{300}, device)) << "a device clock set forward";
    EXPECT_FALSE(NetworkTimeBody::Plausible(device + days{3}, device));
    EXPECT_FALSE(NetworkTimeBody::Plausible(engine::WallTime{sys_days{year{2024} / 12 / 31}}, device));
}

TEST(NetQiandaoDay, ANewDayIsALaterCalendarDate) {
    const auto at = [](int y, int m, int d, int hour = 0) {
        return engine::LocalDateTime{.year = y, .month = m, .day = d, .hour = hour};
    };
    // The whole date decides, not one field or the hours passed. March 31 at 23:00 to April 1 at
    // 0:00 is a new day after one hour, though 1 is less than 31. February 9 is not new after
    // March 1, though 9 is more than 1.
    const struct {
        engine::LocalDateTime claimed, now;
        bool newDay;
    } cases[] = {
        {at(2026, 3, 31, 23), at(2026, 4, 1, 0), true},    {at(2026, 12, 31), at(2027, 1, 1), true},
        {at(2026, 3, 1, 0), at(2026, 3, 1, 23), false},    {at(2026, 3, 1, 12), at(2026, 3, 1, 0), false},
        {at(2026, 3, 1), at(2026, 2, 9), false},           {at(2026, 3, 5), at(2025, 7, 9), false},
        {at(2026, 3, 5), at(2026, 3, 6), true},
    };
    for (const auto& c : cases) EXPECT_EQ(dressup::NetQiandao::IsNewDay(c.claimed, c.now), c.newDay);
}

}  // namespace
