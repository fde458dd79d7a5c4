/*
 * Checks BigInteger against tables of decimal text, since many of the values don't fit a built-in
 * integer. Operands go in through Parse and results mostly come back through ToString, so a fault
 * in either can show up in the arithmetic cases too. The edge cases share one rule: division by
 * zero, oversized powers and floats that are not finite give 0 instead of failing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/bigint/BigInteger.h"

using engine::BigInteger;

namespace {

// For valid literals only: value() throws if the text doesn't parse.
BigInteger Big(const char* text) { return BigInteger::Parse(text).value(); }

// The quotient drops its fraction and the remainder takes the sign of the dividend, so the two fit
// together: -7 / 2 is -3 and -7 % 2 is -1, because -3 * 2 - 1 = -7.
TEST(BigIntegerTest, ArithmeticTruncatesTowardZero) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* expected;
    };
    const Case cases[] = {
        {"99999999999999999999", '+', "1", "100000000000000000000"},
        {"5", '-', "12", "-7"},
        {"-123456789012345678901234567890", '*', "-1000", "123456789012345678901234567890000"},
        {"7", '/', "2", "3"},
        {"-7", '/', "2", "-3"},
        {"7", '/', "-2", "-3"},
        {"-7", '/', "-2", "3"},
        {"7", '%', "2", "1"},
        {"-7", '%', "2", "-1"},
        {"7", '%', "-2", "1"},
        {"1234567", '%', "1000", "567"},
        {"1234567", '/', "1000", "1234"},
        {"5", '/', "0", "0"},
        {"5", '%', "0", "0"},
    };
    for (const auto& c : cases) {
        const BigInteger a = Big(c.a), b = Big(c.b);
        BigInteger result;
        switch (c.op) {
            case '+': result = a + b; break;
            case '-': result = a - b; break;
            case '*': result = a * b; break;
            case '/': result = a / b; break;
            // The table's only other operator is '%', so a new operator needs its own case or it
            // would be computed as a remainder.
            default: result = a % b; break;
        }
        EXPECT_EQ(result.ToString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
    BigInteger coins = 20000;
    coins -= 500;
    coins *= 3;
    // Worked through: 20000 - 500 = 19500, and 19500 * 3 = 58500.
    EXPECT_EQ(coins, BigInteger(58500));
    EXPECT_EQ(-coins, BigInteger(-58500));
}

TEST(BigIntegerTest, ComparesAcrossSignsAndSizes) {
    EXPECT_LT(Big("-100000000000000000000"), BigInteger(-1));
    EXPECT_LT(BigInteger(999), BigInteger(1000));
    // The literal is 10^20, while the largest 64-bit value is about 9.2 * 10^18, so this compares
    // numbers of different length.
    EXPECT_GT(Big("100000000000000000000"), BigInteger(std::numeric_limits<std::int64_t>::max()));
    // Zero has no sign of its own, so "-0" has to equal plain zero.
    EXPECT_EQ(Big("-0"), BigInteger(0));
    EXPECT_GE(BigInteger(5), BigInteger(5));
    EXPECT_EQ(BigInteger(-3).Sign(), -1);
}

TEST(BigIntegerTest, PowersIncludingEdgeExponents) {
    EXPECT_EQ(BigInteger::Pow(10, 21).ToString(), "1000000000000000000000");
    EXPECT_EQ(BigInteger::Pow(-2, 3), BigInteger(-8));
    EXPECT_EQ(BigInteger::Pow(7, 0), BigInteger(1));
    EXPECT_EQ(BigInteger::Pow(0, 0), BigInteger(1));
    // Negative exponents truncate the fraction as division does: 1/2 becomes 0, while -1 to the
    // power of -3 stays exactly -1.
    EXPECT_EQ(BigInteger::Pow(2, -1), BigInteger(0));
    EXPECT_EQ(BigInteger::Pow(-1, -3), BigInteger(-1));
    EXPECT_EQ(BigInteger::Pow(0, -1), BigInteger(0));
    EXPECT_EQ(BigInteger::Pow(10, std::numeric_limits<int>::max()), BigInteger(0)) << "too large: refused, not aborted";
    // The same huge exponent is fine for base 1, so the refusal depends on the size of the result
    // and not on the exponent alone.
    EXPECT_EQ(BigInteger::Pow(1, std::numeric_limits<int>::max()), BigInteger(1));
}

// Surrounding whitespace, one leading sign and leading zeros are accepted; a space inside the
// number, a fraction, an exponent or a suffix makes the whole text invalid.
TEST(BigIntegerTest, ParsesDecimalTextAndReportsEverythingElse) {
    struct Case {
        const char* text;
        const char* parsed;  // null: not a number
    };
    const Case cases[] = {
        {"20000", "20000"},
        {"-5", "-5"},
        {"+5", "5"},
        {"  42\r\n", "42"},
        {"007", "7"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"", nullptr},
        {"   ", nullptr},
        {"-", nullptr},
        {"+-1", nullptr},
        {"1 2", nullptr},
        {"12a", nullptr},
        {"1.5", nullptr},
        {"1e3", nullptr},
        {"0x10", nullptr},
        {"1.00K", nullptr},
    };
    for (const auto& c : cases) {
        const auto parsed = BigInteger::Parse(c.text);
        if (c.parsed == nullptr) {
            EXPECT_FALSE(parsed.has_value()) << '"' << c.text << '"';
        } else {
            // A fatal check, because the next line dereferences the optional.
            ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
            EXPECT_EQ(parsed->ToString(), c.parsed);
        }
    }
}

TEST(BigIntegerTest, ConvertsFromFloatsAndIntegersAndSaturatesToInt32) {
    struct FloatCase {
        float value;
        const char* expected;
    };
    const FloatCase floats[] = {
        {2.9f, "2"},      {-2.9f, "-2"}, {1500.0f, "1500"}, {0.4f, "0"}, {-0.0f, "0"},
        {3e10f, "30000001024"},  // the float nearest 3e10
        {std::numeric_limits<float>::infinity(), "0"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& c : floats) EXPECT_EQ(BigInteger::FromFloat(c.value).ToString(), c.expected) << c.value;

    const std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
    const std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
    // The smallest 64-bit value has no positive counterpart in 64 bits, so simply negating it to
    // get its digits would overflow.
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(minInt).ToString(), "-2147483648");
    EXPECT_EQ(BigInteger(maxInt).ToInt32(), maxInt);
    EXPECT_EQ(BigInteger(minInt).ToInt32(), minInt);
    // One step past either limit stays at that limit instead of wrapping round to the other sign.
    EXPECT_EQ((BigInteger(maxInt) + 1).ToInt32(), maxInt);
    EXPECT_EQ((BigInteger(minInt) - 1).ToInt32(), minInt);
    EXPECT_EQ(Big("-123456789012345678901234567890").ToInt32(), minInt);
    EXPECT_EQ(BigInteger(-17).ToInt32(), -17);
}

}  // namespace
