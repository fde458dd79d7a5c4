#pragma once

#include <functional>
#include <random>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace PUX_Cat {

// The airdrop carrier: hidden for a whole number of seconds between 100 and 180, then it crosses
// the screen and comes back; a tap on it opens the airdrop.
class CatAir {
public:
    explicit CatAir(engine::Node* carrier);
    ~CatAir();
    CatAir(const CatAir&) = delete;
    CatAir& operator=(const CatAir&) = delete;

    // Hides the carrier and starts a new wait.
    void Restart();
    void Pause();
    // Counts the wait; called every frame by the main panel's controller.
    void OnUpdate();

    engine::Ref<engine::Node> airBtn_Tr;
    bool IsStart = true;
    float timer = 0;
    float timeCalc = 0;
    engine::Sequence flight;

    // The wait's draws, seedable for repeatable runs.
    std::mt19937 random{std::random_device{}()};

private:
    float DrawWait();
    engine::Vec3 restPosition_;
};

}  // namespace PUX_Cat
