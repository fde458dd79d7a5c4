#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace soundtest {

// Average power per frequency bin of a mono signal, over Hann-windowed blocks of `size` (a power
// of two) samples; bin k is k * rate / size Hz.
inline std::vector<double> PowerByFrequency(const std::vector<float>& mono, std::size_t size) {
    std::vector<double> power(size / 2, 0.0);
    std::size_t blocks = 0;
    std::vector<std::complex<double>> x(size);
    for (std::size_t start = 0; start + size <= mono.size(); start += size, ++blocks) {
        for (std::size_t i = 0; i < size; ++i)
            x[i] = mono[start + i] * 0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(i) / size));
        // In-place iterative radix-2 transform.
        for (std::size_t i = 1, j = 0; i < size; ++i) {
            std::size_t bit = size >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(x[i], x[j]);
        }
        for (std::size_t len = 2; len <= size; len <<= 1) {
            const auto w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
            for (std::size_t i = 0; i < size; i += len) {
                std::complex<double> wk = 1;
                for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                    const auto u = x[i + k], v = x[i + k + len / 2] * wk;
                    x[i + k] = u + v;
                    x[i + k + len / 2] = u - v;
                }
            }
        }
        for (std::size_t k = 0; k < size / 2; ++k) power[k] += std::norm(x[k]);
    }
    if (blocks > 0)
        for (double& p : power) p /= static_cast<double>(blocks);
    return power;
}

}  // namespace soundtest
