/*
 * Turns table amounts into big integers, scales them and formats them for display. Fractions enter
 * the big-integer arithmetic as whole thousandths through one helper, so results do not depend on
 * float precision at large sizes. The one-argument GetString takes the notation from the game
 * state and hands over to the two-argument form, which reads its units from the data manager's
 * weight table. That table must therefore be filled before amounts of 1000 or more are shown in
 * units.
 */
#include "cathouse/core/PUX_Extension.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

#include "cathouse/core/PUX_DataManager.h"

namespace PUX_Cat {
namespace {

// A float times 1000 as a 32-bit int, toward zero; out of range saturates instead of wrapping.
// A table's 0.96 is 0.95999998 as a float: a hair's tolerance keeps the thousandths it was written with.
std::int32_t Thousandths(float value) {
    const double product = static_cast<double>(value) * 1000.0;
    // The tolerance takes the sign of the product, so negatives are nudged away from zero too:
    // 0.96 gives 959.99998, then 960.00098, and is cut to 960.
    const double scaled = std::trunc(product + std::copysign(1e-3, product));
    // Infinity and NaN give 0; only finite values reach the saturation below.
    if (!std::isfinite(scaled)) return 0;
    if (scaled >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (scaled <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

}  // namespace

std::string PUX_Extension::GetString(const engine::BigInteger& value) {
    return GetString(value, PUX_DataManager::Instance().GameData().Notation());
}

std::string PUX_Extension::GetString(const engine::BigInteger& value, NumberNotation notation) {
    if (value < 1000) return value.ToString();
    if (notation == NumberNotation::Scientific) {
        const std::string digits = value.ToString();
        // At least four digits exist here, so the first three can be indexed: 12345 becomes
        // "1.23e4".
        return fmt::format("{}.{}{}e{}", digits[0], digits[1], digits[2], digits.size() - 1);
    }
    engine::BigInteger rest = value;
    engine::BigInteger below = 0;
    int power = 0;
    while (rest >= 1000) {
        // Keeps the last three digits cut off, which supply the decimals. For 1234567 the loop
        // ends with rest 1, below 234 and power 2, shown as "1.23" and the unit of 2.
        below = rest % 1000;
        rest /= 1000;
        ++power;
    }
    const auto& units = PUX_DataManager::Instance().WeightTable();
    const auto unit = units.find(power);
    if (unit == units.end()) return "20000";
    // Padding to two digits keeps 1050 as "1.05", not "1.5".
    return fmt::format("{}.{:02}{}", rest.ToString(), below.ToInt32() / 10, unit->second);
}

engine::BigInteger PUX_Extension::GetBigInt(float mantissa, int weight) {
    if (weight < 0) {
        spdlog::error("amount {} with weight {}: a weight is never negative; reading 0", mantissa, weight);
        return 0;
    }
    if (weight == 0) return engine::BigInteger::FromFloat(mantissa);
    // The mantissa already carries a factor of 1000, hence weight - 1: 1.5 with weight 2 is 1500 x
    // 1000 = 1500000.
    return engine::BigInteger(Thousandths(mantissa)) * engine::BigInteger::Pow(10, 3 * (weight - 1));
}

engine::BigInteger PUX_Extension::GetIndexValue(float factor, const engine::BigInteger& value) {
    // Multiplying before dividing keeps the fraction: 50 x 0.96 is 48000 / 1000 = 48.
    return value * engine::BigInteger(Thousandths(factor)) / 1000;
}

std::string PUX_Extension::SecondToMin(int seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds gives "02:05", the full hour being left out.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace PUX_Cat
