#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace app {

// The dressing view; holds the strip of saved looks.
class DressupView : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> SaveItemRect;

    // Scrolls the saved looks back to their start.
    void ResetSavePos();
};

}  // namespace app
