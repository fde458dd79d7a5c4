#pragma once

#include <functional>
#include <string>

namespace PUX_Cat {

// The rewarded video of a cat-house offer.
class RewardVideo {
public:
    // Asks for a video at `placement`; false, with the no-video toast, when none can be shown.
    // `onReward` runs only after a video watched to the end, and never once the scene is being left.
    static bool Play(const std::string& placement, std::function<void()> onReward);
};

}  // namespace PUX_Cat
