/*
 * Checks which date-and-time texts parse, which fields come out of them and which of the two
 * readable forms is written back.
 */
#include <gtest/gtest.h>

#include <string>

#include "cathouse/core/DateText.h"

using PUX_Cat::DateText;

namespace {

TEST(DateTextTest, ReadsBothFormsAndWritesTheFirst) {
    const auto written = DateText::Parse("03/01/2026 08:30:05");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->year, 2026);
    EXPECT_EQ(written->month, 3);
    EXPECT_EQ(written->day, 1);
    EXPECT_EQ(written->dayOfWeek, 0) << "1 March 2026 is a Sunday";
    // dayOfYear counts from 1: 31 days of January + 28 of February + 1 = 60.
    EXPECT_EQ(written->dayOfYear, 60);
    const auto yearFirst = DateText::Parse("2024/2/29 23:59:59");
    ASSERT_TRUE(yearFirst);
    EXPECT_EQ(DateText::Format(*yearFirst), "02/29/2024 23:59:59");
}

TEST(DateTextTest, RefusesTextsThatAreNotARealMoment) {
    // Hours end at 23, minutes and seconds at 59; February 30 fails against its month, and signs
    // or trailing characters are refused.
    for (const char* text : {"", "03/01/2026", "03/01/2026 08:30:05Z", "02/30/2025 00:00:00", "13/01/2026 00:00:00",
                             "263/20/1 8:3:0", "12/287/2025 00:00:00", "-249/20/2020 01:02:03", "03/-1/2026 00:00:00",
                             "03/01/2026 24:00:00", "03/01/2026 23:60:00", "03/01/2026 23:59:60", "3/1/2026 +8:30:05"})
        EXPECT_FALSE(DateText::Parse(text)) << text;
}

}  // namespace
