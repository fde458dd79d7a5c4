/*
 * Opens the sign-in panel from its button and answers whether it is open. The back button's
 * registration is the open state, so no separate flag can drift from it.
 */
#include "dressup/economy/QiandaoRegister.h"

#include "app/views/ReturnButton.h"
#include "dressup/economy/NetQiandao.h"
#include "platform/ui/Button.h"

namespace dressup {

void QiandaoRegister::Awake() {
    instance = this;
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) return;
    button->onClick.Connect([self = engine::Ref<QiandaoRegister>(this)] {
        NetQiandao* panel = NetQiandao::instance.Get();
        if (!self || panel == nullptr || self->IsPanelOpen()) return;
        // Registered before the panel plays, so a further tap already finds it open.
        self->QD();
        panel->Show();
    });
}

void QiandaoRegister::QD() {
    if (rbButton) rbButton->Register();
}

bool QiandaoRegister::IsPanelOpen() const { return rbButton && rbButton->IsRegistered(); }

}  // namespace dressup
