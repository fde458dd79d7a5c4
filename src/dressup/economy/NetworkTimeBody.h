#pragma once

#include <optional>
#include <string_view>

#include "platform/core/WallClock.h"

namespace dressup {

// The answer of the network-time service: two characters, then the Unix time in milliseconds as
// a decimal number ("xx1767052800000").
class NetworkTimeBody {
public:
    // Null for an empty or blank body, anything that is not a finite number after the first two
    // characters (white space around it is allowed), or a moment outside the clock's years.
    static std::optional<engine::WallTime> Parse(std::string_view body);
    // A moment the service could truly have answered: not before the game existed, and not more
    // than two days ahead of the device's clock (a lying answer far in the future would otherwise
    // lock the sign-in until that date).
    static bool Plausible(engine::WallTime moment, engine::WallTime deviceNow);
};

}  // namespace dressup
