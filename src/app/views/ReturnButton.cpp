/*
 * Closes panels through a shared stack of callable actions. Register() appends a function object
 * that remembers its button, GoBack() hands over to the stack's own pop-and-run hook, and
 * Unregister() and IsRegistered() recognise a button's entries by stored type and pointer. Every
 * access first tests that the hook is set and does nothing without it.
 */
#include "app/views/ReturnButton.h"

#include <algorithm>
#include <iterator>

#include "app/views/BackStack.h"
#include "app/views/ViewMamager.h"
#include "platform/ui/Button.h"

namespace app {

void ReturnButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Connect([] { GoBack(); });
}

namespace {

// A close action that knows its button, so the button can find it on the stack again.
struct CloseAction {
    engine::Ref<ReturnButton> button;
    void operator()() const {
        if (button) button->Close();
    }
};

// target() gives null when the entry holds another callable type, so actions pushed by other code
// are passed over.
bool IsActionOf(const std::function<void()>& action, const ReturnButton* button) {
    const auto* close = action.target<CloseAction>();
    return close != nullptr && close->button.Get() == button;
}

}  // namespace

void ReturnButton::Register() {
    if (BackStack::Current) BackStack::Current().push_back(CloseAction{this});
}

void ReturnButton::Unregister() {
    if (!BackStack::Current) return;
    auto& stack = BackStack::Current();
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        if (!IsActionOf(*entry, this)) continue;
        // std::next(entry).base() is the forward iterator to the element entry refers to. With
        // three actions and a match at index 2, entry.base() is end() and this is index 2.
        stack.erase(std::next(entry).base());
        return;
    }
}

bool ReturnButton::IsRegistered() const {
    if (!BackStack::Current) return false;
    const auto& stack = BackStack::Current();
    return std::any_of(stack.begin(), stack.end(), [this](const auto& action) { return IsActionOf(action, this); });
}

void ReturnButton::Close() {
    if (doBack1) doBack1.PlayBackwards();
    if (doBack2) doBack2.PlayBackwards();
    if (doPlay1) doPlay1.PlayForward();
    if (doPlay2) doPlay2.PlayForward();
    if (disObject) disObject->SetActive(true);
    if (resetBody) resetBody();
}

void ReturnButton::GoBack() {
    if (BackStack::PopAndRun) BackStack::PopAndRun();
    if (ViewMamager::instance) ViewMamager::instance->JumpToDressNextFrame();
}

}  // namespace app
