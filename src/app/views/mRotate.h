#pragma once

#include "platform/core/Component.h"

namespace app {

// Spins its object about the view axis at `speed` degrees per second.
class mRotate : public engine::Component {
public:
    float speed = 30;

    void Update() override;
};

}  // namespace app
