#pragma once

#include "platform/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
};

}  // namespace engine
