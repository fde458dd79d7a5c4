#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/WallClock.h"

namespace services {

// The text form date-times are stored in, on the 24-hour clock: "2026-12-30 15:45:00".
class DateTimeText {
public:
    static std::string Format(const engine::LocalDateTime& moment);
    // Null when the text is not a valid date-time in that form.
    static std::optional<engine::LocalDateTime> Parse(std::string_view text);
};

}  // namespace services
