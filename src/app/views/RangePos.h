#pragma once

#include "platform/core/Component.h"

namespace app {

// Keeps its object inside the sticker area: x in [30, 470], y in [-220, 220], z = 0.
class RangePos : public engine::Component {
public:
    void Update() override;
};

}  // namespace app
