#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace app {
class ReturnButton;
}

namespace dressup {

// The sign-in panel's open button.
class QiandaoRegister : public engine::Component {
public:
    static inline engine::Ref<QiandaoRegister> instance;

    // The panel's back button.
    engine::Ref<app::ReturnButton> rbButton;

    // Wires the node's button: it opens the panel unless it is open already.
    void Awake() override;

    // Puts the panel's back button on the back stack.
    void QD();
    // The panel's back button waits on the back stack.
    bool IsPanelOpen() const;
};

}  // namespace dressup
