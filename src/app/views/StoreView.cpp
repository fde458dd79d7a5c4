/*
 * Drives the store panel's title, opening tween, tabs and scroll positions. Whether the store is
 * open is not stored here but read from the back stack, so the close button's ReturnButton must be
 * registered on opening for IsOpen() and CloseStore() to take effect.
 */
#include "app/views/StoreView.h"

#include "app/loading/TextManager.h"
#include "app/views/ReturnButton.h"
#include "services/AdScheduleMgr.h"
#include "services/AdsController.h"

namespace app {

void StoreView::Start() {
    if (TitleText) TitleText->SetText(TextManager::Instance()(kTitleText, TitleText.Get()));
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

void StoreView::CloseStore() {
    if (!CloseButton) return;
    if (auto* back = CloseButton->GetComponent<ReturnButton>(); back != nullptr && back->IsRegistered()) {
        // Removed before closing, so a later back press cannot run the same close action again.
        back->Unregister();
        back->Close();
    }
}

bool StoreView::IsOpen() const {
    auto* back = CloseButton ? CloseButton->GetComponent<ReturnButton>() : nullptr;
    return back != nullptr && back->IsRegistered();
}

// Waits for the next frame and then its end, so the scrolling happens after GoIap() has switched
// the tabs.
engine::Routine StoreView::ScrollListsToTop() {
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    if (shopScroll) shopScroll->SetVerticalNormalizedPosition(1);
    if (roomScroll) roomScroll->SetVerticalNormalizedPosition(1);
}

}  // namespace app
