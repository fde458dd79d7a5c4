#pragma once

#include "platform/core/WallClock.h"

namespace PUX_Cat {

// The wheel's refill countdown is kept as a date-time that starts at 2020-02-20 08:00:00 and is
// moved back one second per second of play (and by the time away); the spins come back once it
// leaves the 20th, that is 8 h 0 min 1 s after the countdown started.
class WheelClock {
public:
    static constexpr int kFullSpins = 3;

    // 2020-02-20 08:00:00: the countdown at rest.
    static engine::LocalDateTime Full();
    // The moment `seconds` later (earlier for a negative count), on the calendar.
    static engine::LocalDateTime AddSeconds(const engine::LocalDateTime& moment, long long seconds);
    // The countdown has run out.
    static bool RunOut(const engine::LocalDateTime& moment) { return moment.day < 20; }
    // Moves the stored countdown back by `seconds` of time away (nothing for none or a negative count).
    static void Away(int seconds);
};

}  // namespace PUX_Cat
