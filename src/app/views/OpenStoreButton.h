#pragma once

#include "platform/core/Component.h"

namespace app {

// The start view's store button: opens the store on its suit list and puts the store's close
// button on the back stack.
class OpenStoreButton : public engine::Component {
public:
    void Awake() override;

private:
    static void OpenStore();
};

}  // namespace app
