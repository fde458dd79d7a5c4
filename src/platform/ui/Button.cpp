/*
 * Passes a click on as two signals, the shared one first.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    anyClicked.Emit();
    onClick.Emit();
}

}  // namespace engine
