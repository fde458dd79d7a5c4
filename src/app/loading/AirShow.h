#pragma once

#include <functional>

#include "app/loading/CloundLaunchAni.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace app {

// The start view's cloud overlay: closes its curtain "Open" over the view, then calls back.
class AirShow : public engine::Component {
public:
    bool initialised = false;
    engine::Ref<CloundLaunchAni> Open;

    // Shows the overlay, moves the clouds in (0.4 s) and calls `callback` 0.5 s later.
    void OnOpen(std::function<void()> callback);
};

}  // namespace app
