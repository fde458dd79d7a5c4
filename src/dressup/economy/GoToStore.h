#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace app {
class ReturnButton;
}

namespace dressup {

// A button inside a panel that leads to the store: it closes the panel and the one below it
// through the back stack, one frame apart, then puts the store's back button on the stack.
class GoToStore : public engine::Component {
public:
    engine::Ref<app::ReturnButton> storeBack;

    void Awake() override;

private:
    engine::Routine Go();
};

}  // namespace dressup
