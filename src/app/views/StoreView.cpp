#include "app/views/StoreView.h"

#include "services/AdScheduleMgr.h"
#include "services/AdsController.h"

namespace app {
namespace {

void ShowList(const engine::Ref<engine::ScrollRect>& list, bool show) {
    if (list) list->GetNode()->SetActive(show);
}

}  // namespace

void StoreView::Awake() {
    const engine::Ref<StoreView> self(this);
    if (shopToggle) shopToggle->onValueChanged.Connect([self](bool on) { if (self) ShowList(self->shopScroll, on); });
    if (roomToggle) roomToggle->onValueChanged.Connect([self](bool on) { if (self) ShowList(self->roomScroll, on); });
}

void StoreView::ShowStore(bool open) {
    if (open)
        StoreViewAnimation.PlayForward();
    else
        StoreViewAnimation.PlayBackwards();
}

void StoreView::GoIap() {
    services::AdScheduleMgr::ChaPing();
    services::AdsController::Instance().HideBanner();
    if (shopToggle) shopToggle->SetIsOn(true);
    if (roomToggle) roomToggle->SetIsOn(false);
    StartCoroutine(ScrollListsToTop());
}

engine::Routine StoreView::ScrollListsToTop() {
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    if (shopScroll) shopScroll->SetVerticalNormalizedPosition(1);
    if (roomScroll) roomScroll->SetVerticalNormalizedPosition(1);
}

}  // namespace app
