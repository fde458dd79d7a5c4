#pragma once

#include "platform/core/Component.h"

namespace PUX_Cat {

// The way back from the cat-house scene to the dress-up game.
class CatHouseDoor : public engine::Component {
public:
    // Loads "Start" again, which reruns the whole dress-up loading sequence.
    void GoHome();
};

}  // namespace PUX_Cat
