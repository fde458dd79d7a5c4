#include "dressup/wardrobe/InitColor.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace dressup {
namespace {

constexpr float kWaitSeconds = 2;

}  // namespace

void InitColor::Awake() {
    _instance = this;
    // The swatches come a moment after the panel starts; try until they are there.
    waiting_ = InvokeRepeating(kWaitSeconds, kWaitSeconds, [this] {
        if (GetNode()->ChildCount() == 0) return;
        ResetBodyColor();
        done = true;
        CancelInvoke(waiting_);
    });
}

void InitColor::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void InitColor::ResetBodyColor() {
    engine::Node* container = GetNode();
    if (container->ChildCount() == 0) return;
    engine::Node* last = container->GetChild(container->ChildCount() - 1);
    if (auto* button = last->GetComponent<engine::Button>()) button->onClick.Emit();
}

}  // namespace dressup
