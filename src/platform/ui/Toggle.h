#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; clicking flips it. Its `graphic` (a check mark) shows only while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Changes the state and raises onValueChanged when it changed.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const;

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
