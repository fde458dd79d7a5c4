#pragma once

#include <memory>

#include "platform/render/Sprite.h"

namespace app {

// The puffy cloud of the curtain, painted once in code.
class CloudSprite {
public:
    static std::shared_ptr<engine::Sprite> Get();
};

}  // namespace app
