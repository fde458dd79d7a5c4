#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An arbitrary-precision signed integer (coins and coin rates of the cat house). Division and
// remainder truncate toward zero, as C++ integers do. Faults a player could cause never crash:
// a division by zero logs and gives 0.
class BigInteger {
public:
    BigInteger() = default;
    // Implicit, so that amounts mix with plain integers: coins + 5, coins < 1000.
    BigInteger(std::int32_t value) : value_(static_cast<signed long>(value)) {}
    BigInteger(std::int64_t value);

    // The whole part of `value`, truncated toward zero; NaN and infinities give 0 (logged).
    static BigInteger FromFloat(float value);
    // Decimal text with an optional sign, surrounding white space allowed; null for anything else.
    static std::optional<BigInteger> Parse(std::string_view text);
    // base^exponent; a negative exponent gives the truncated quotient 1 / base^-exponent.
    static BigInteger Pow(const BigInteger& base, int exponent);

    std::string ToString() const;
    // Saturates: values above INT32_MAX give INT32_MAX and values below INT32_MIN give INT32_MIN,
    // so a huge balance reads as "very many" instead of wrapping to a negative number.
    std::int32_t ToInt32() const;
    int Sign() const { return sgn(value_); }

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return cmp(a.value_, b.value_) <=> 0;
    }

private:
    explicit BigInteger(mpz_class value) : value_(std::move(value)) {}

    mpz_class value_;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace engine
