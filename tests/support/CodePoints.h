/*
 * Decodes UTF-8 by taking the length of each sequence from its lead byte; a sequence cut short by
 * the end of the text still yields one point.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// The code points of a UTF-8 text.
inline std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // 0xC3 keeps five bits (0x7f >> 2 is 0x1f), so C3 A9 gives 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3f);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

}  // namespace testsupport
