#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace artgen {

// An opaque RGB colour with the few blends the painters need.
struct Colour {
    double r = 0, g = 0, b = 0;  // 0..255

    // "F7A8B8" or "#F7A8B8"; null for anything else.
    static std::optional<Colour> Parse(std::string_view hex);
    static Colour Hex(std::string_view hex);  // Parse or magenta, for literals known to be valid

    Colour Mix(const Colour& other, double amount) const;  // 0 keeps this, 1 gives other
    Colour Lighter(double amount) const;
    Colour Darker(double amount) const;
    // The soft outline drawn around a shape of this colour.
    Colour Outline() const;
    std::string Css() const;  // "#rrggbb"
};

}  // namespace artgen
