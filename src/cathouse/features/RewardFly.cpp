#include "cathouse/features/RewardFly.h"

namespace PUX_Cat {

void RewardFly::Coins(std::function<void()> done) { done(); }

void RewardFly::Diamonds(std::function<void()> done) { done(); }

}  // namespace PUX_Cat
