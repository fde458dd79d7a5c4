#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace engine {

// Raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    // Raised by every button a player clicks, just before its onClick (the click sound listens).
    static inline Signal<> anyClicked;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
