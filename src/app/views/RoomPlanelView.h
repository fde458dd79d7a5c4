#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace app {

// The room view; holds the strip of saved rooms.
class RoomPlanelView : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> SaveItemRect;

    // Scrolls the saved rooms back to their start.
    void ResetSavePos();
};

}  // namespace app
