/*
 * Tints a graphic to show the state of a control. The pointer handlers only record pressed and
 * hovered flags, and LateUpdate derives the colour from them afresh, so a change of
 * interactability shows without any event.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetNode()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(GetNode()); }

void Selectable::LateUpdate() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    Color tint = colors.normalColor;
    // The order is the priority: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable()) tint = colors.disabledColor;
    else if (pressed_) tint = colors.pressedColor;
    else if (hovered_) tint = colors.highlightedColor;
    graphic->SetTransitionTint(tint);
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    // LateUpdate's last tint would otherwise stay on the graphic.
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTransitionTint(Color::White());
}

// A press that begins while not interactable is not remembered, so enabling the control mid-press
// does not show it as pressed.
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

}  // namespace engine
