/*
 * Places a pooled effect over an anchor and remembers it until Hide hands it to a delayed call
 * that deactivates it. Show and Hide work as a pair on one remembered node, so a Hide without a
 * successful Show does nothing.
 */
#include "cathouse/features/RewardGlint.h"

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "platform/ui/Canvas.h"

namespace PUX_Cat {

void RewardGlint::Show(engine::Node* panel, engine::Node* anchor) {
    auto& data = PUX_DataManager::Instance();
    data.GamePool().Hide("CompoundEffect");
    engine::Node* host = PUX_GameManager::_instance ? PUX_GameManager::_instance->GetNode() : panel->Parent();
    engine::Node* effect = data.GamePool().CreateObject("BlickEffect", "Effects/BlickEffect", host);
    if (effect == nullptr || anchor == nullptr) return;
    effect->SetPosition(anchor->Position());
    auto* canvas = effect->GetComponent<engine::Canvas>();
    // A pooled node may come back with the canvas from an earlier use, so one is added only when
    // absent. The order is set anew each time: a panel at 10 puts the effect at 11.
    if (canvas == nullptr) {
        canvas = effect->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
    }
    if (auto* panelCanvas = panel->GetComponent<engine::Canvas>()) canvas->sortingOrder = panelCanvas->sortingOrder + 1;
    effect_ = effect;
}

void RewardGlint::Hide() {
    // The delayed call gets its own reference, so the member can be cleared now and a second Hide
    // finds nothing to do.
    engine::Ref<engine::Node> effect = effect_;
    effect_ = nullptr;
    if (!effect || !PUX_GameManager::_instance) return;
    PUX_GameManager::_instance->DelayCall(0.3f, [effect] {
        if (effect) effect->SetActive(false);
    });
}

}  // namespace PUX_Cat
