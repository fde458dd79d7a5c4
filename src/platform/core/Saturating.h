#pragma once

#include <limits>

namespace engine {

// a + b, held at the int limits instead of wrapping round (counters that players can push far).
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
