#pragma once

#include "platform/core/Component.h"

namespace app {

// The start view's store button: opens the store on its suit list and puts the store's close
// button on the back stack.
class OpenStoreButton : public engine::Component {
public:
    void Awake() override;

    // Opens the store on its suit list; its close button goes on the back stack unless it is there.
    static void OpenStore();
};

}  // namespace app
