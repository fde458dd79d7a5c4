#pragma once

#include "app/views/StoreView.h"
#include "platform/core/Node.h"

namespace app {

// The store overlay: a dimmed screen and a panel with the store's title, the suit and room-suit
// tabs with their lists, and the close button. Closed (see-through, letting the pointer pass)
// until its tween plays forwards.
class StoreViewBuilder {
public:
    static StoreView* Build(engine::Node* overlays);
};

}  // namespace app
