#pragma once

namespace PUX_Cat {

// The cat house's vibrations, all of them silent while the player has switched vibration off.
class VibrateCtr {
public:
    // The short buzz of two cats merging.
    static constexpr int kMerge = 40;

    static void Vibrate(int milliseconds);
};

}  // namespace PUX_Cat
