/*
 * Wraps GMP's mpz_class with conversions, parsing and arithmetic that have defined results at the
 * edges. Cases such as division by zero or an oversized power are caught before GMP sees them,
 * logged, and answered with 0. The binary operators declared in the header work through the
 * compound assignments here, so they share these checks.
 */
#include "platform/bigint/BigInteger.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

BigInteger::BigInteger(std::int64_t value) {
    // mpz has no 64-bit setter on every platform: build from the two halves.
    const bool negative = value < 0;
    // Negating as unsigned also covers INT64_MIN, whose magnitude 2^63 does not fit in a signed
    // 64-bit integer.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // 5000000000 splits into a high half of 1 and a low half of 705032704; shifting by 32 and
    // adding restores it.
    value_ = static_cast<unsigned long>(magnitude >> 32);
    value_ <<= 32;
    value_ += static_cast<unsigned long>(magnitude & 0xffffffffu);
    if (negative) value_ = -value_;
}

BigInteger BigInteger::FromFloat(float value) {
    if (!std::isfinite(value)) {
        spdlog::error("cannot make a big integer from {}", value);
        return {};
    }
    // The widening to double is exact, so only the fraction is lost: -2.7 gives -2.
    return BigInteger(mpz_class(std::trunc(static_cast<double>(value))));
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    text = Trim(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    // Checked here because mpz_set_str skips white space inside a number and would accept "1 000".
    // A second sign, as in "+-5", also fails.
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    mpz_class value;
    // mpz_set_str refuses a leading '+'.
    const std::string clean = (text.front() == '-' ? "-" : "") + std::string(digits);
    if (value.set_str(clean, 10) != 0) return std::nullopt;
    return BigInteger(std::move(value));
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    // GMP aborts the process on a result it cannot hold; a bad table value must not get there.
    constexpr double kMaxResultBits = 1 << 24;
    // The base's bit count times the exponent is an upper bound on the result's size. Base 10 has
    // 4 bits, so exponent 5000000 estimates 20000000 bits, above the limit of 16777216, and is
    // refused.
    const auto baseBits = static_cast<double>(mpz_sizeinbase(base.value_.get_mpz_t(), 2));
    // Bases 0, 1 and -1 are exempt because their powers never grow, whatever the exponent.
    if (exponent > 0 && abs(base.value_) > 1 && baseBits * exponent > kMaxResultBits) {
        spdlog::error("big integer power too large ({} bits ^ {}); the result is 0", baseBits, exponent);
        return {};
    }
    if (exponent >= 0) {
        mpz_class result;
        // An exponent of 0 gives 1, even for base 0.
        mpz_pow_ui(result.get_mpz_t(), base.value_.get_mpz_t(), static_cast<unsigned long>(exponent));
        return BigInteger(std::move(result));
    }
    if (base.value_ == 0) {
        spdlog::error("zero raised to a negative power");
        return {};
    }
    if (base.value_ == 1) return 1;
    // For a negative odd exponent the remainder is -1, so parity is tested against 0 rather than
    // 1.
    if (base.value_ == -1) return (exponent % 2 == 0) ? 1 : -1;
    // Any other base has a magnitude of at least 2, so its reciprocal power truncates to 0.
    return {};
}

std::string BigInteger::ToString() const { return value_.get_str(10); }

std::int32_t BigInteger::ToInt32() const {
    if (value_ > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value_ < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    // The value now fits in 32 bits, so get_si loses nothing.
    return static_cast<std::int32_t>(value_.get_si());
}

BigInteger BigInteger::operator-() const { return BigInteger(mpz_class(-value_)); }

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    value_ += other.value_;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    value_ -= other.value_;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    value_ *= other.value_;
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.value_ == 0) {
        spdlog::error("big integer division by zero; the result is 0");
        value_ = 0;
        return *this;
    }
    // Truncating division gives -7 / 2 = -3. GMP allows the output to be an operand as well, so
    // dividing a number by itself works.
    mpz_tdiv_q(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.value_ == 0) {
        spdlog::error("big integer remainder by zero; the result is 0");
        value_ = 0;
        return *this;
    }
    // The remainder takes the dividend's sign, -7 % 2 = -1, so quotient * divisor + remainder
    // restores the dividend.
    mpz_tdiv_r(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    return *this;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

}  // namespace engine
