// Big-integer text as stored for the cat house's coins and rates. A text that parses prints back
// canonically; arithmetic on what parses keeps its identities and never traps.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/bigint/BigInteger.h"

using engine::BigInteger;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Negative exponents are included on purpose, so Pow has to cope with them too.
    const int exponent = input.ConsumeIntegralInRange(-4, 64);
    const std::string first = input.ConsumeRandomLengthString(512);
    const std::string second = input.ConsumeRemainingBytesAsString();

    const auto a = BigInteger::Parse(first);
    const auto b = BigInteger::Parse(second);
    if (!a) return 0;
    const std::string printed = a->ToString();
    // Comparing the optional with a value also fails when the parse is refused, so the dereference
    // on the next line always has a value.
    fuzzsupport::Require(BigInteger::Parse(printed) == *a, "printed text parses to the same value");
    fuzzsupport::Require(BigInteger::Parse(printed)->ToString() == printed, "printing is canonical");

    const std::int32_t small = a->ToInt32();
    // The limits themselves belong to the saturating branches: 2147483647 and 2147483648 must both
    // give 2147483647.
    if (*a >= BigInteger(INT32_MAX)) fuzzsupport::Require(small == INT32_MAX, "large values saturate");
    else if (*a <= BigInteger(INT32_MIN)) fuzzsupport::Require(small == INT32_MIN, "small values saturate");
    else fuzzsupport::Require(BigInteger(small) == *a, "values in range convert exactly");

    // The result is dropped; the call only has to return. The length limit bounds the work: 63
    // digits to the power 64 is already about 4032 digits.
    if (printed.size() < 64) BigInteger::Pow(*a, exponent);
    if (!b) return 0;
    fuzzsupport::Require(*a + *b - *b == *a, "subtraction undoes addition");
    fuzzsupport::Require(*a * *b == *b * *a, "multiplication commutes");
    // Computed even when b is zero, so dividing by zero must return too. Only the identity below
    // needs a nonzero divisor.
    const BigInteger quotient = *a / *b;
    const BigInteger remainder = *a % *b;
    if (b->Sign() != 0) fuzzsupport::Require(quotient * *b + remainder == *a, "division and remainder agree");
    return 0;
}
