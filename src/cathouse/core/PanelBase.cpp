#include "cathouse/core/PanelBase.h"

#include <spdlog/spdlog.h>

#include "cathouse/core/PanelController.h"
#include "platform/ui/Canvas.h"

namespace PUX_Cat {
namespace {

const char* TypeName(const PanelBase& panel) { return typeid(panel).name(); }

}  // namespace

void PanelBase::OP_OnPanelExitToNext(PanelBase* /*next*/) { spdlog::debug("noImp{}", TypeName(*this)); }

void PanelBase::CP_OnPanelEnterFromNext(PanelBase* /*closed*/) { spdlog::debug("noImp{}", TypeName(*this)); }

void PanelBase::Awake() {
    PanelController::Instance().PanelInit(MyType(), this);
    Create();
}

void PanelBase::Start() {
    indexSum = GetNode()->GetSiblingIndex();
    if (auto* canvas = GetNode()->GetComponent<engine::Canvas>()) sort = canvas->sortingOrder;
}

void PanelBase::Mask(bool on) {
    engine::Node* parent = GetNode()->Parent();
    if (parent == nullptr) return;
    if (!on) {
        auto found = MaskDic.find(parent->Name());
        if (found != MaskDic.end() && found->second) found->second->SetEnabled(false);
        return;
    }
    engine::Node* maskNode = parent->FindChild("mask");
    auto* mask = maskNode ? maskNode->GetComponent<engine::Image>() : nullptr;
    if (mask == nullptr) {
        spdlog::warn("panel {} has no mask beside it", GetNode()->Name());
        return;
    }
    // A panel opened before its first frame (the offline panel at start-up) has not started yet.
    if (auto* canvas = GetNode()->GetComponent<engine::Canvas>()) sort = canvas->sortingOrder;
    MaskDic[parent->Name()] = mask;
    // Just below the panel where it stands now: moving the mask from above shifts the panel down.
    const int panelIndex = GetNode()->GetSiblingIndex();
    maskNode->SetSiblingIndex(maskNode->GetSiblingIndex() < panelIndex ? panelIndex - 1 : panelIndex);
    mask->SetEnabled(true);
    if (auto* canvas = maskNode->GetComponent<engine::Canvas>()) canvas->sortingOrder = sort - 1;
}

}  // namespace PUX_Cat
