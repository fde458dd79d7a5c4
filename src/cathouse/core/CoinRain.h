#pragma once

#include "platform/core/Component.h"

namespace PUX_Cat {

// Coins falling over the whole screen while the five-fold earnings last. Each child is a coin;
// once `loop` is cleared every coin finishes its fall and stays out of sight.
class CoinRain : public engine::Component {
public:
    bool loop = true;

    void Play();

private:
    void Fall(engine::Node* coin, float delay);
};

}  // namespace PUX_Cat
