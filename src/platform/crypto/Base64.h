#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Null for text that is not canonical Base64: a length that is not a multiple of four,
    // characters outside the alphabet, padding anywhere but the end, or padding after a character
    // whose unused low bits are not zero ("AA9=").
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
