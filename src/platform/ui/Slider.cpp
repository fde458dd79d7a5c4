/*
 * Turns pointer positions and SetValue calls into a bounded value, then places the fill and handle
 * from it. A press or drag becomes a fraction of the track's width and goes through
 * SetNormalizedValue and SetValue to Set, which stores the value, redraws and raises the signal.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero, so the slider shows as empty.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    // std::clamp needs its bounds in order; sorting them lets a reversed range such as 10 to 0
    // work.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Runs even for an unchanged value, since the bounds may have changed, and before the signal,
    // so listeners find the visuals up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Emit(value_);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0, fill->AnchorMin().y}, {t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetFromPointer(const PointerEventData& eventData) {
    // The fill's own width follows the value, so the pointer is measured against its parent.
    RectTransform* area = fillRect ? fillRect->GetNode()->Parent()->GetComponent<RectTransform>()
                                   : GetNode()->GetComponent<RectTransform>();
    if (area == nullptr) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.pressEventCamera(),
                                                                  local))
        return;
    const Rect r = area->GetRect();
    if (r.width <= 0) return;
    // A point 50 units into a 200 wide track gives 0.25, which is 2.5 in a range of 0 to 10.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

}  // namespace engine
