/*
 * Opens the stored address when the button on the same node is clicked.
 */
#include "services/JumpUrl.h"

#include "platform/core/Ref.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"

namespace services {

void JumpUrl::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) return;
    // The handler holds a Ref, so a click after this component is destroyed does nothing.
    button->onClick.Connect([self = engine::Ref<JumpUrl>(this)] {
        if (self) self->OpenUrl();
    });
}

bool JumpUrl::OpenUrl() const {
    if (url.empty()) return false;
    return engine::Device::OpenUrl(url);
}

}  // namespace services
