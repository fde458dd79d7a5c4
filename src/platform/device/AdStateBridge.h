#pragma once

namespace engine {

// Tells the device side whether an advert is on screen. On desktop there is no such side, so it
// only remembers and logs the state.
class AdStateBridge {
public:
    static void PlayintAds(bool playing);
    static bool IsPlaying();
};

}  // namespace engine
