#pragma once

#include "platform/core/Node.h"

namespace dressup {

class AdsTipWindow;
class CoinAnimtion;
class CoinCollectReward;
class RewardWindow;

// Builds the dress-up scene's economy windows over the views: the video offer, the reward
// window, the cat-house coin bonus and the gain display with its fly effects.
class EconomyWindowsBuilder {
public:
    struct Windows {
        AdsTipWindow* offer = nullptr;
        RewardWindow* reward = nullptr;
        CoinCollectReward* coinBonus = nullptr;
    };

    // The three windows, drawn in this order over what `overlays` already holds.
    static Windows BuildWindows(engine::Node* overlays);
    // The gain display, to be drawn over every window.
    static CoinAnimtion* BuildCoinAnimtion(engine::Node* overlays);
};

}  // namespace dressup
