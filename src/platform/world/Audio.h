#pragma once

namespace engine {

// The audio device (SDL2_mixer). Without a device everything still works, silently.
class Audio {
public:
    // Opens the device; false (logged) when there is none.
    static bool Open();
    static void Close();
    static bool IsOpen();
};

}  // namespace engine
