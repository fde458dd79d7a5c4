/*
 * Parses hex colours, blends them and formats them for SVG. Channels stay unrounded doubles
 * through any chain of blends; only Css rounds and limits them.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Colour> Colour::Parse(std::string_view hex) {
    // One leading # is optional; after it exactly six digits must remain. "F7" gives 15 * 16 + 7 =
    // 247.
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6) return std::nullopt;
    double channel[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = hi * 16 + lo;
    }
    return Colour{channel[0], channel[1], channel[2]};
}

Colour Colour::Hex(std::string_view hex) { return Parse(hex).value_or(Colour{255, 0, 255}); }

Colour Colour::Mix(const Colour& other, double amount) const {
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount};
}

Colour Colour::Lighter(double amount) const { return Mix({255, 255, 255}, amount); }

// Blends towards a dark violet, not black, so shadows stay tinted.
Colour Colour::Darker(double amount) const { return Mix({60, 40, 70}, amount); }

// White gives about 165, 153, 172, which Css writes as #a599ac.
Colour Colour::Outline() const { return Mix({92, 70, 104}, 0.55); }

std::string Colour::Css() const {
    auto clamp = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    // Room for #, six digits and the terminator; the clamp keeps each channel to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", clamp(r), clamp(g), clamp(b));
    return text;
}

}  // namespace artgen
