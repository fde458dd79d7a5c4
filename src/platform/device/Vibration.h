#pragma once

namespace engine {

// The device's vibration motor: a phone's vibrator or a rumble device SDL finds. Without one
// (a desktop, a headless run) a request is only counted.
class Vibration {
public:
    static void Pulse(int milliseconds);
    // Requests since the program started.
    static int Pulses();
};

}  // namespace engine
