#pragma once

#include <string>

#include "platform/bigint/BigInteger.h"

namespace PUX_Cat {

// Big-number arithmetic and text forms of the cat-house coins.
class PUX_Extension {
public:
    // Below 1000 the plain number; above, three digits at most, a point, two digits and the unit
    // of its power of 1000 ("1.23K"); "20000" when the unit table has no such power.
    static std::string GetString(const engine::BigInteger& value);
    // mantissa x 1000^weight, keeping three decimals of the mantissa.
    static engine::BigInteger GetBigInt(float mantissa, int weight);
    // value x factor, the factor taken to three decimals, truncated toward zero.
    static engine::BigInteger GetIndexValue(float factor, const engine::BigInteger& value);
    // "mm:ss" of the minutes and seconds; whole hours are dropped.
    static std::string SecondToMin(int seconds);
};

}  // namespace PUX_Cat
