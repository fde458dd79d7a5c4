#pragma once

#include "app/views/StoreView.h"
#include "platform/core/Node.h"

namespace app {

// The store overlay: an opaque page with the store's title and close button, a row for the
// balances, the outfit, room-set and coin tabs, and a list behind each tab. Closed (see-through,
// letting the pointer pass) until its tween plays forwards.
class StoreViewBuilder {
public:
    static constexpr engine::Vec2 kSuitCard{470, 650};

    static StoreView* Build(engine::Node* overlays);
};

}  // namespace app
