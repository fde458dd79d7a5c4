#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace app {

// A back button. Clicking it (or the device back key) runs the latest close action on the back
// stack; a panel that opens pushes its button's close action with Register().
class ReturnButton : public engine::Component {
public:
    // Played backwards on close.
    engine::Tween doBack1;
    engine::Tween doBack2;
    // Played forwards on close.
    engine::Tween doPlay1;
    engine::Tween doPlay2;
    // Activated on close.
    engine::Ref<engine::Node> disObject;
    // Puts the doll back in its place on close.
    std::function<void()> resetBody;

    // Pushes this button's close action onto the back stack.
    void Register();
    // Takes this button's latest close action off the back stack without running it (its panel
    // was closed another way).
    void Unregister();
    // Whether a close action of this button is on the back stack.
    bool IsRegistered() const;
    // This button's close action.
    void Close();
    // What a back press does: pop and run the latest close action, then honour JumpToDress.
    static void GoBack();

    void Awake() override;
};

}  // namespace app
