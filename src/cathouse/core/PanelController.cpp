/*
 * Keeps the panel stack in step with the panels' own hooks. Panels register through PanelInit,
 * GotoPanel pushes a registered one, and BackFunction pops it; both go through Top, which first
 * drops destroyed panels from the end of the stack.
 */
#include "cathouse/core/PanelController.h"

#include <spdlog/spdlog.h>

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PanelBase.h"

namespace PUX_Cat {

void PanelController::PanelInit(PUX_PanelType type, PanelBase* panel) {
    auto& panels = PUX_DataManager::Instance().PanelDic();
    // An entry whose panel has been destroyed counts as free, so a new panel can take over the
    // type.
    if (panels.contains(type) && panels[type]) {
        spdlog::warn("a second panel registered as type {}; the first one stays", static_cast<int>(type));
        return;
    }
    panels[type] = panel;
}

PanelBase* PanelController::Top() const {
    auto& stack = PUX_DataManager::Instance().PanelStack();
    while (!stack.empty() && !stack.back()) stack.pop_back();
    return stack.empty() ? nullptr : stack.back().Get();
}

void PanelController::GotoPanel(PUX_PanelType type) {
    PanelBase* top = Top();
    if (top != nullptr && top->MyType() == type) return;
    auto& panels = PUX_DataManager::Instance().PanelDic();
    auto found = panels.find(type);
    if (found == panels.end() || !found->second) {
        spdlog::error("no panel registered as type {}", static_cast<int>(type));
        return;
    }
    PanelBase* panel = found->second.Get();
    if (top != nullptr && panel->OpenChangePre()) {
        lastTop_ = top;
        top->OP_OnPanelExitToNext();
    }
    if (panel->OpenChangePre() && lastTop_) lastTop_->OP_OnPanelExitToNext(panel);
    // Pushed before its enter hook runs, so Top already answers the new panel inside the hook.
    PUX_DataManager::Instance().PanelStack().emplace_back(panel);
    panel->ON_OnPanelEnterFromPre();
}

void PanelController::BackFunction() {
    auto& stack = PUX_DataManager::Instance().PanelStack();
    // Called for its pruning: the size check and back() below then see a live panel at the end.
    Top();
    if (stack.size() <= 1) return;
    engine::Ref<PanelBase> closed = stack.back();
    stack.pop_back();
    PanelBase* below = Top();
    // The panel is already off the stack here, so its exit hook finds the one below through Top.
    closed->CC_OnPanelExitToPre();
    if (closed && closed->CloseChangePre() && below != nullptr) {
        below->CP_OnPanelEnterFromNext();
        below->CP_OnPanelEnterFromNext(closed.Get());
    }
}

}  // namespace PUX_Cat
