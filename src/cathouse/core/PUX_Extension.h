#pragma once

#include <string>

#include "cathouse/core/NumberNotation.h"
#include "platform/bigint/BigInteger.h"

namespace PUX_Cat {

// Big-number arithmetic and text forms of the cat-house coins.
class PUX_Extension {
public:
    // The shown text of a big number in the player's chosen notation: every number text of the
    // cat house goes through here.
    static std::string GetString(const engine::BigInteger& value);
    // Below 1000 (zero and negatives too) the plain number. Units: three digits at most, a point,
    // two digits and the unit of its power of 1000 ("1.23K"), "20000" when the unit table has no
    // such power. Scientific: three significant digits and the power of ten ("1.23e45"). Digits
    // are cut, never rounded up, so a shown number never exceeds the real one.
    static std::string GetString(const engine::BigInteger& value, NumberNotation notation);
    // mantissa x 1000^weight, keeping three decimals of the mantissa.
    static engine::BigInteger GetBigInt(float mantissa, int weight);
    // value x factor, the factor taken to three decimals, truncated toward zero.
    static engine::BigInteger GetIndexValue(float factor, const engine::BigInteger& value);
    // "mm:ss" of the minutes and seconds; whole hours are dropped.
    static std::string SecondToMin(int seconds);
};

}  // namespace PUX_Cat
