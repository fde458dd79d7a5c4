#pragma once

#include "platform/core/Component.h"

namespace app {

// The way back from the cat-house scene to the dress-up game.
class CatHouseDoor : public engine::Component {
public:
    // Loads "Start" again, which reruns the whole dress-up loading sequence.
    void GoHome();
};

}  // namespace app
