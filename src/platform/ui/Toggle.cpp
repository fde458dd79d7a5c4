/*
 * Keeps a state that clicks flip. Changes go through Set, which updates the graphic, then the
 * group, then listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    if (group != nullptr && isOn_) group->NotifyToggleOn(this);
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        UpdateGraphic();
        return;
    }
    isOn_ = value;
    UpdateGraphic();
    // The others go off before this toggle's listeners run. Turning off never calls the group, so
    // this does not recurse.
    if (isOn_ && group_) group_->NotifyToggleOn(this);
    if (notify) onValueChanged.Emit(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() { UpdateGraphic(); }

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Without allowSwitchOff, clicking the chosen toggle keeps it on.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
