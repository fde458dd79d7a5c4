/*
 * Scrolls by moving the content node's local position, with limits worked out from the content's
 * and the view's bounds in view space. Drag and wheel events move the content directly, and
 * LateUpdate adds what needs time: spring-back, coasting, and measuring the drag speed that
 * coasting starts from. CalculateOffset is the shared edge rule, giving the correction that would
 * bring a proposed move back within the limits. NotifyIfMoved runs after moves, raises
 * onValueChanged, and stores the position that the next speed measurement starts from.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float MinOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
float MaxOf(const Rect& r, int axis) { return MinOf(r, axis) + SizeOf(r, axis); }

// Resistance past an edge: the result grows with the overshoot but stays below viewSize. In a view
// of 200, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43. The sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetNode()->GetComponent<RectTransform>();
}

void ScrollRect::Start() {
    RectTransform* view = ViewRect();
    if (view && !view->GetNode()->GetComponent<RectMask2D>()) view->GetNode()->AddComponent<RectMask2D>();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return {};
    Rect bounds = RectTransformUtility::BoundsThrough(*c, view->GetNode()->WorldMatrix().Inverse());
    // Content smaller than the view behaves as if it filled the view around its pivot.
    const Rect viewBounds = ViewBounds();
    const Vec2 pivot = c->Pivot();
    if (bounds.width < viewBounds.width) {
        const float excess = viewBounds.width - bounds.width;
        bounds.x -= excess * pivot.x;
        bounds.width = viewBounds.width;
    }
    if (bounds.height < viewBounds.height) {
        const float excess = viewBounds.height - bounds.height;
        // Pivot y 1 keeps the top fixed: content 100 high in a view of 300 has its bounds extended
        // 200 downwards, so short lists rest at the top.
        bounds.y -= excess * pivot.y;
        bounds.height = viewBounds.height;
    }
    return bounds;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = SizeOf(bounds, axis) - SizeOf(view, axis);
    // With nothing hidden the division below would be by about zero, so the answer is just one end
    // or the other. Otherwise, a view starting at -100 and content starting at -300 with 400
    // hidden give 200 / 400 = 0.5.
    if (hidden <= 0.001f) return MinOf(view, axis) > MinOf(bounds, axis) ? 1.0f : 0.0f;
    return (MinOf(view, axis) - MinOf(bounds, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = SizeOf(bounds, axis) - SizeOf(view, axis);
    // The inverse of NormalizedOnAxis: 0 lines up the lower edges and 1 the upper ones. The value
    // is not clamped, so one outside 0..1 aims past an edge.
    const float targetMin = MinOf(view, axis) - value * hidden;
    Vec2 position = ContentPosition();
    // A distance in view space is added to a position in the content parent's space, which holds
    // while both have the same scale and rotation.
    const float next = On(position, axis) + targetMin - MinOf(bounds, axis);
    if (std::fabs(On(position, axis) - next) <= 0.01f) return;
    On(position, axis) = next;
    SetContentPosition(position);
    On(velocity, axis) = 0;
    NotifyIfMoved();
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        const float min = MinOf(bounds, axis) + On(delta, axis);
        const float max = MaxOf(bounds, axis) + On(delta, axis);
        const float minOffset = MinOf(view, axis) - min;
        const float maxOffset = MaxOf(view, axis) - max;
        if (axis == 0) {
            // A negative minOffset is a gap at the left or bottom, a positive maxOffset one at the
            // right or top. A view from 0 to 200 with content from 30 to 630 yields -30. As
            // ContentBounds widens small content to the view's size, a gap on one side leaves none
            // on the other.
            if (minOffset < -0.001f) offset.x = minOffset;
            else if (maxOffset > 0.001f) offset.x = maxOffset;
        } else {
            if (maxOffset > 0.001f) offset.y = maxOffset;
            else if (minOffset < -0.001f) offset.y = minOffset;
        }
    }
    return offset;
}

Vec2 ScrollRect::ContentPosition() const {
    const RectTransform* c = content.Get();
    return c ? c->GetNode()->LocalPosition().xy() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Vec3 local = c->GetNode()->LocalPosition();
    if (horizontal) local.x = position.x;
    if (vertical) local.y = position.y;
    c->GetNode()->SetLocalPosition(local);
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 now = ContentPosition();
    if (hasPrevious_ && now == previousPosition_) return;
    const bool first = !hasPrevious_;
    hasPrevious_ = true;
    // Stored before the signal, so a listener that sets the same position again does not cause
    // another one. The first call only records a starting point and emits nothing.
    previousPosition_ = now;
    if (!first) onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0) && dt > 0) {
        Vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
                float speed = On(velocity, axis);
                // The target is the edge itself, the current position plus its correction. This
                // branch runs even with inertia off, so overshoot still springs back.
                On(position, axis) = SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                On(velocity, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 is down to 135 after one second. Speeds under 1 are cut to 0,
                // since decay alone would not end.
                On(velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(On(velocity, axis)) < 1) On(velocity, axis) = 0;
                On(position, axis) += On(velocity, axis) * dt;
            } else {
                On(velocity, axis) = 0;
            }
        }
        // The correction needs the planned move as a delta, because the bounds are still measured
        // at the content's present position.
        if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        // Must come before NotifyIfMoved, which overwrites previousPosition_ and would make the
        // measured speed zero.
        const Vec2 fresh = (ContentPosition() - previousPosition_) / dt;
        // Blending evens out jerky pointer input: a frame of 0.02 s takes 20% of the new speed,
        // and from 0.1 s on the new speed replaces the old.
        velocity = Vec2::Lerp(velocity, fresh, std::min(1.0f, dt * 10));
    }
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

// Stops coasting as soon as a drag becomes possible, before it has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (eventData.button != 0 || view == nullptr || !IsActiveAndEnabled()) return;
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                             pointerStartLocal_);
    // Both starting points are kept for the whole drag. OnDrag works from them and not from the
    // last position, so edge corrections do not add up and the content stays under the pointer
    // when it returns.
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!dragging_ || view == nullptr) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                                  local))
        return;
    Vec2 position = contentStart_ + (local - pointerStartLocal_);
    const Vec2 offset = CalculateOffset(position - ContentPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect viewBounds = ViewBounds();
        // The position is at the edge by now, and this lets it out again by the damped amount.
        // Dragged 100 too far right in a view of 200, offset.x is -100 and the content ends about
        // 43 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == 0) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    Vec2 position = ContentPosition();
    const float step = eventData.scrollDelta.y * scrollSensitivity;
    // Vertical scrolling takes the wheel when both axes are on; the same wheel axis drives
    // horizontal scrolling only when vertical is off.
    if (vertical) position.y -= step;
    else if (horizontal) position.x -= step;
    // Wheel moves stop at the edges in elastic mode too, without the rubber effect.
    position = position + CalculateOffset(position - ContentPosition());
    SetContentPosition(position);
    NotifyIfMoved();
}

}  // namespace engine
