#pragma once

#include <functional>

namespace PUX_Cat {

// The coin and diamond flights to the counters that come before a reward is added.
class RewardFly {
public:
    static void Coins(std::function<void()> done);
    static void Diamonds(std::function<void()> done);
};

}  // namespace PUX_Cat
