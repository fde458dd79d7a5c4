/*
 * Checks how big integers turn into display text and how table floats turn into exact integers.
 * The text tests fill the weight table first, because the suffixes come from it, then compare unit
 * and scientific notation. The amount tests cover scaling by powers of a thousand and multiplying
 * by a factor, both cut to whole numbers. The last test covers the minutes and seconds text.
 */
#include <gtest/gtest.h>

#include "cathouse/CatHouseStateFixture.h"
#include "cathouse/core/PUX_Extension.h"

namespace cathousetest {
namespace {

using engine::BigInteger;
using PUX_Cat::PUX_Extension;

class PUX_ExtensionTest : public CatHouseStateFixture {};

TEST_F(PUX_ExtensionTest, BigNumbersShowThreeDigitsTwoDecimalsAndTheirUnit) {
    // The key is the power of a thousand: 1 stands for 10^3, 2 for 10^6 and 3 for 10^9.
    Data().WeightTable() = {{1, "K"}, {2, "M"}, {3, "B"}};
    struct Case {
        const char* value;
        const char* shown;
    };
    // Decimals are cut, not rounded: 999999 stays 999.99K and does not become 1000.00K. Negative
    // numbers keep their plain digits, whatever their size.
    const Case cases[] = {{"0", "0"},           {"999", "999"},        {"-5", "-5"},          {"-123456", "-123456"},
                          {"1000", "1.00K"},    {"1050", "1.05K"},     {"1234", "1.23K"},     {"999999", "999.99K"},
                          {"1000000", "1.00M"}, {"12345678", "12.34M"}, {"999999999999", "999.99B"},
                          // the unit table ends at B: a trillion has no suffix
                          {"1000000000000", "20000"}};
    for (const Case& c : cases)
        EXPECT_EQ(PUX_Extension::GetString(*BigInteger::Parse(c.value)), c.shown) << c.value;
}

TEST_F(PUX_ExtensionTest, ScientificNotationKeepsThreeSignificantDigitsAtAnySize) {
    using PUX_Cat::NumberNotation;
    Data().WeightTable() = {{1, "K"}, {2, "M"}};
    struct Case {
        // A std::string here, since the last case is built at run time: 45 and 400 zeros make 402
        // digits, hence the exponent 401.
        std::string value;
        const char* shown;
    };
    const Case cases[] = {{"0", "0"},
                          {"999", "999"},
                          {"-5000", "-5000"},
                          {"1000", "1.00e3"},
                          {"1234", "1.23e3"},
                          {"99999", "9.99e4"},  // cut, never rounded up to 10.0e4
                          {"20000", "2.00e4"},
                          {"123456789", "1.23e8"},
                          // far past the unit table, where the units show "20000"
                          {"45" + std::string(400, '0'), "4.50e401"}};
    for (const Case& c : cases)
        EXPECT_EQ(PUX_Extension::GetString(*BigInteger::Parse(c.value), NumberNotation::Scientific), c.shown) << c.value;
    EXPECT_EQ(PUX_Extension::GetString(*BigInteger::Parse("45" + std::string(400, '0')), NumberNotation::Units), "20000");

    // The one-argument form follows the stored choice.
    EXPECT_EQ(PUX_Extension::GetString(1234), "1.23K");
    Data().GameData().SetNotation(NumberNotation::Scientific);
    EXPECT_EQ(PUX_Extension::GetString(1234), "1.23e3");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PUX_Notation", 0), 1);
    engine::PlayerPrefs::SetInt("PUX_Notation", 7);  // a damaged value reads as the units
    // A freshly built PUX_GameData has to read the stored 7, while the one behind Data() was just
    // set to Scientific.
    EXPECT_EQ(PUX_Cat::PUX_GameData().Notation(), NumberNotation::Units);
}

TEST_F(PUX_ExtensionTest, TableAmountsAndFactorsKeepThreeDecimals) {
    // The second argument is a power of a thousand: 1.5 x 1000^1 = 1500.
    EXPECT_EQ(PUX_Extension::GetBigInt(1.5f, 1), 1500);
    EXPECT_EQ(PUX_Extension::GetBigInt(1.5f, 2), 1500000);
    EXPECT_EQ(PUX_Extension::GetBigInt(2.9f, 0), 2);
    // 1.25 x 1000^110 is 1250 followed by 327 zeros, beyond what even a double can hold, so the
    // scaling has to happen in big integers.
    EXPECT_EQ(PUX_Extension::GetBigInt(1.25f, 110), *BigInteger::Parse("1250" + std::string(327, '0')));
    EXPECT_EQ(PUX_Extension::GetBigInt(3.0f, -1), 0);
    EXPECT_EQ(PUX_Extension::GetIndexValue(1.5f, 1000), 1500);
    EXPECT_EQ(PUX_Extension::GetIndexValue(0.5f, 3), 1);
    EXPECT_EQ(PUX_Extension::GetIndexValue(1.07f, *BigInteger::Parse("100000000000000000000")),
              *BigInteger::Parse("107000000000000000000"));
    // Decimals a float holds a hair below what the table says keep the table's thousandths.
    EXPECT_EQ(PUX_Extension::GetBigInt(31.623f, 1), 31623);
    EXPECT_EQ(PUX_Extension::GetBigInt(-1.259f, 1), -1259);
    struct Scaling {
        float factor;
        int value, scaled;
    };
    // 0.9f lies slightly below 0.9, so cutting the plain float product of 100 would give 89. Taken
    // as 900 thousandths, it gives 90, and 225 gives 202.5, cut to 202.
    for (const auto& [factor, value, scaled] : {Scaling{0.9f, 100, 90}, Scaling{0.9f, 150, 135}, Scaling{0.9f, 225, 202},
                                                Scaling{0.96f, 1000, 960}, Scaling{1.074f, 1000, 1074}})
        EXPECT_EQ(PUX_Extension::GetIndexValue(factor, value), scaled) << factor << " x " << value;
}

TEST_F(PUX_ExtensionTest, SecondsShowAsMinutesAndSecondsWithoutHours) {
    // Whole hours are dropped: 3725 s is 1 h 2 min 5 s and shows 02:05. A negative time shows as
    // zero.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},   {59, "00:59"},   {60, "01:00"},
                                                 {3600, "00:00"}, {3725, "02:05"}, {-4, "00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(PUX_Extension::SecondToMin(seconds), shown) << seconds;
}

}  // namespace
}  // namespace cathousetest
