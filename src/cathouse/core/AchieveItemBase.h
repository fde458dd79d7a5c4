#pragma once

#include "platform/core/Component.h"

namespace PUX_Cat {

// An achievement row that follows one progress counter; the game state tells it each new count.
class AchieveItemBase : public engine::Component {
public:
    virtual void SetNum(int count) = 0;
};

}  // namespace PUX_Cat
