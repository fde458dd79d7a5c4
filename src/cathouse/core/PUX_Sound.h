#pragma once

#include <string>

namespace PUX_Cat {

// The cat house's sound effects by clip name under "Sound/"; a missing clip plays nothing, and
// nothing plays while the player has switched the sound off.
class PUX_Sound {
public:
    static void Play(const std::string& clip, float volume = 1);
};

}  // namespace PUX_Cat
