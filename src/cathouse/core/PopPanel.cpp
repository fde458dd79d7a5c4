/*
 * Runs a dialog from creation to closing. Create prepares the hidden state and a reusable pop-in
 * sequence, the enter hook shows the card and plays it, and the exit hook plays it backwards and
 * clears the card and mask later. The shown_ flag ties these together: the delayed clean-up checks
 * it to learn whether the dialog was opened again.
 */
#include "cathouse/core/PopPanel.h"

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "platform/tween/Tweens.h"

namespace PUX_Cat {

void PopPanel::Create() {
    card_ = GetNode()->FindChild("BG");
    group = GetNode()->GetComponent<engine::CanvasGroup>();
    if (!group) group = GetNode()->AddComponent<engine::CanvasGroup>();
    SetVisible(false);
    EventCenter::AddListener(EventType::Init, CallBack<>::Bind<&PopPanel::OnInit>(this));
    if (!popsIn) {
        GetNode()->SetLocalScale(engine::Vec3{0, 0, 0});
        return;
    }
    group->alpha = 0;
    popIn_ = engine::Tweens::NewSequence();
    // Steps run one after another: faded in at 0.1 s, held until 0.2 s, grown to 1.1 at 0.4 s,
    // settled at 1.0 at 0.6 s.
    popIn_.Append(engine::Tweens::Fade(group.Get(), 1, 0.1f));
    popIn_.AppendInterval(0.1f);
    popIn_.Append(engine::Tweens::Scale(GetNode(), 1.1f, 0.2f).SetEase(engine::Ease::OutCubic));
    popIn_.Append(engine::Tweens::Scale(GetNode(), 1.0f, 0.2f).SetEase(engine::Ease::OutCubic));
    // Without auto-kill the finished sequence survives to be replayed at each opening and reversed
    // at closing; paused, it waits for the first opening.
    popIn_.SetAutoKill(false).SetPaused(true).SetTarget(GetNode());
}

void PopPanel::OnInit() { PUX_Look::SetText(title.Get(), titleNumber); }

void PopPanel::SetVisible(bool visible) {
    if (!group) return;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

// The card goes out of the scene once everything under it has woken.
void PopPanel::Start() {
    PanelBase::Start();
    // A dialog opened before its first frame is already shown and must keep its card.
    if (!shown_ && card_) card_->SetActive(false);
}

void PopPanel::LoopWhileShown(engine::Sequence loop) { shownLoops_.push_back(loop); }

void PopPanel::ON_OnPanelEnterFromPre() {
    shown_ = true;
    if (card_) card_->SetActive(true);
    if (useMask) Mask(true);
    SetVisible(true);
    if (popsIn) {
        popIn_.Rewind();
        popIn_.Restart();
    } else {
        GetNode()->SetLocalScale(engine::Vec3{1, 1, 1});
    }
    for (engine::Sequence& loop : shownLoops_) loop.Restart();
    OnShown();
}

void PopPanel::CC_OnPanelExitToPre() {
    shown_ = false;
    SetVisible(false);
    if (popsIn)
        popIn_.PlayBackwards();
    else
        GetNode()->SetLocalScale(engine::Vec3{0, 0, 0});
    for (engine::Sequence& loop : shownLoops_) loop.Pause();
    OnHidden();
    // A dialog still open below takes the dim at once, so it can be tapped while this one fades;
    // with none the dim goes once this panel has faded.
    auto* below = dynamic_cast<PopPanel*>(PanelController::Instance().Top());
    const bool belowTakesDim = below != nullptr && below->shown_ && below->useMask;
    if (belowTakesDim) below->Mask(true);
    // The clean-up may run after this panel is destroyed, so it holds a checked reference instead
    // of a bare pointer.
    engine::Ref<PopPanel> self(this);
    auto hideMask = [self, belowTakesDim] {
        // A panel reopened during the wait must keep its card and mask.
        if (!self || self->shown_ || PUX_DataManager::OnClose) return;
        // The faded card leaves the scene either way, so nothing of it stays to be tapped.
        if (self->card_) self->card_->SetActive(false);
        if (belowTakesDim) return;
        if (self->useMask) self->Mask(false);
        // Panels under one parent share its mask, so a dialog opened during the wait may have just
        // lost its dim and gets it back.
        if (auto* top = dynamic_cast<PopPanel*>(PanelController::Instance().Top()); top != nullptr && top->shown_ && top->useMask)
            top->Mask(true);
    };
    // With no pop-in to reverse, or no game manager to time the delay, the clean-up runs at once.
    if (popsIn && PUX_GameManager::_instance)
        PUX_GameManager::_instance->DelayCall(0.5f, hideMask);
    else
        hideMask();
}

void PopPanel::OnDestroy() {
    if (EventCenter::HasListeners(EventType::Init))
        EventCenter::RemoveListener(EventType::Init, CallBack<>::Bind<&PopPanel::OnInit>(this));
}

}  // namespace PUX_Cat
