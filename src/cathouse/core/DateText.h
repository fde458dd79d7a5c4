#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/WallClock.h"

namespace PUX_Cat {

// Date-times stored as text: written "MM/dd/yyyy HH:mm:ss"; read in that form and in
// "yyyy/M/d H:mm:ss".
class DateText {
public:
    static std::string Format(const engine::LocalDateTime& moment);
    // Null for a text in neither form or a date that does not exist.
    static std::optional<engine::LocalDateTime> Parse(std::string_view text);
    // Year, month and day are the same.
    static bool SameDay(const engine::LocalDateTime& a, const engine::LocalDateTime& b);
};

}  // namespace PUX_Cat
