#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when unset),
// with elastic or clamped edges and inertia. The viewport clips what it shows (a RectMask2D is
// added to it when it has none). Normalised position 0 is the left / bottom end, 1 the right / top.
class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 40;
    Vec2 velocity;
    Signal<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    RectTransform* ViewRect() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
