#pragma once

#include "platform/core/Component.h"

namespace app {

// The dressing view's back button: slides back to the start view.
class DressupBackButton : public engine::Component {
public:
    void Awake() override;
};

}  // namespace app
