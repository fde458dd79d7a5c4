/*
 * Shows or hides a tab's objects as its toggle changes, and asks for an interstitial when the
 * toggle goes off; the node's name decides whether the tab selects itself after starting.
 */
#include "dressup/economy/ShopButton.h"

#include "platform/core/Node.h"
#include "platform/ui/Toggle.h"
#include "services/AdScheduleMgr.h"

namespace dressup {

void ShopButton::Awake() {
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.Connect<&ShopButton::OnValueChanged>(this);
}

void ShopButton::Start() {
    if (GetNode()->Name() == kFirstTab) StartCoroutine(SelectFirstTab());
}

void ShopButton::OnValueChanged(bool on) {
    if (!on) services::AdScheduleMgr::ChaPing();
    ShowButtons(on);
}

void ShopButton::ShowButtons(bool show) {
    for (const auto& object : SelectButtons)
        if (object) object->SetActive(show);
}

engine::Routine ShopButton::SelectFirstTab() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
    // Runs even on a node without a Toggle, where no value change would show the objects.
    ShowButtons(true);
}

}  // namespace dressup
