#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue shown by a fill (its right edge) and a handle, left to
// right; pressing or dragging over the slider sets the value.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(minValue + (maxValue - minValue) * value); }

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);

    float value_ = 0;
};

}  // namespace engine
