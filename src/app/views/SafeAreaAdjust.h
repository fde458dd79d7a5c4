#pragma once

#include "platform/core/Component.h"

namespace app {

// Fits a panel to the screen's safe area, no wider than `MaxWidthHeightRate` of its height, and
// leaves room for the top banner.
class SafeAreaAdjust : public engine::Component {
public:
    float MaxWidthHeightRate = 0.75f;

    void Start() override;
};

}  // namespace app
