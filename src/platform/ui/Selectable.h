#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Base of controls: an interactable flag (combined with the canvas groups above) and a colour
// tint on the target graphic for the normal, pressed and disabled states.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor = Color::Hex(0xF5F5F5);
        Color pressedColor = Color::Hex(0xC8C8C8);
        Color disabledColor = Color::Hex(0xC8C8C8, 0.5f);
    };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable itself and under groups that allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
