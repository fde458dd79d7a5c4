/*
 * Offers a single item or a whole suit in exchange for watching a video. OnOpen and WatchSuitAds
 * each fill the window, build a reward callback and put it on the one shared watch button, then
 * call Open. A click passes that callback to the ads service, and the callback closes the window
 * again. Whether the window is open is not a flag of its own: it is read from the close button's
 * back-stack registration.
 */
#include "dressup/economy/AdsTipWindow.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "app/loading/TextManager.h"
#include "app/views/OpenStoreButton.h"
#include "app/views/ReturnButton.h"
#include "app/views/ViewMamager.h"
#include "dressup/economy/RewardVideos.h"
#include "dressup/economy/RewardWindow.h"
#include "platform/core/Node.h"
#include "platform/sdk/Analytics.h"
#include "services/AdsController.h"

namespace dressup {
namespace {

// Null both when the button is not set and when it carries no ReturnButton, so callers test the
// result once.
app::ReturnButton* BackOf(const engine::Ref<engine::Button>& button) {
    return button ? button->GetComponent<app::ReturnButton>() : nullptr;
}

}  // namespace

void AdsTipWindow::Start() {
    if (GoToBuyAllBtn) {
        GoToBuyAllBtn->onClick.Clear();
        GoToBuyAllBtn->onClick.Connect([self = engine::Ref<AdsTipWindow>(this)] {
            if (self) self->GoToBuyAll();
        });
    }
    auto& texts = app::TextManager::Instance();
    if (OpenAllText) OpenAllText->SetText(texts(kOpenAllText, OpenAllText.Get()));
    if (WatchVideoText) WatchVideoText->SetText(texts(kWatchVideoText, WatchVideoText.Get()));
}

void AdsTipWindow::OnOpen(std::function<void()> successActoin, std::shared_ptr<engine::Sprite> successIcon,
                          std::string analysticE, std::string analysticData, std::string id) {
    if (SingleItem) SingleItem->SetActive(true);
    if (singleIcon) singleIcon->SetSprite(successIcon);
    if (GroupItems) GroupItems->SetActiv(false);
    const engine::Ref<AdsTipWindow> self(this);
    // The reward may run after the window is gone, so it holds a Ref and checks it; successActoin
    // runs either way. The window closes before the reward window opens.
    auto reward = [self, successActoin = std::move(successActoin), successIcon, analysticE = std::move(analysticE),
                   analysticData = std::move(analysticData), id = std::move(id)] {
        if (successActoin) successActoin();
        if (self) self->Close();
        if (RewardWindow* window = RewardWindow::Current()) window->OnOpen(successIcon, nullptr);
        RewardVideos::ReportWatched();
        if (!analysticData.empty()) engine::Analytics::Track(analysticE, {{analysticData, id}});
    };
    // Drops the previous offer's handler; otherwise one click would ask for a video for the old
    // offer as well.
    if (WatchVideoBtn) WatchVideoBtn->onClick.Disconnect(watchVideo_);
    if (WatchVideoBtn)
        watchVideo_ = WatchVideoBtn->onClick.Connect([self, reward = std::move(reward)] {
            if (!self) return;
            if (self->GroupItems) self->GroupItems->SetActiv(false);
            self->OnWatchVideo(reward, kItemPlacement);
        });
    Open();
}

void AdsTipWindow::WatchSuitAds(std::function<void()> onSuccess, std::shared_ptr<TaoJsonObject> suit) {
    // Without a suit nothing is touched, so an offer already showing stays as it is.
    if (!suit) return;
    if (SingleItem) SingleItem->SetActive(false);
    if (GroupItems) {
        GroupItems->SetActiv(true);
        GroupItems->SetSingle(*suit);
    }
    const engine::Ref<AdsTipWindow> self(this);
    auto reward = [self, onSuccess = std::move(onSuccess), packageId = suit->packageId] {
        if (onSuccess) onSuccess();
        if (self) self->Close();
        RewardVideos::ReportWatched(std::to_string(packageId));
    };
    if (WatchVideoBtn) WatchVideoBtn->onClick.Disconnect(watchVideo_);
    if (WatchVideoBtn)
        watchVideo_ = WatchVideoBtn->onClick.Connect([self, reward = std::move(reward)] {
            if (self) self->OnWatchVideo(reward, kSuitPlacement);
        });
    Open();
}

void AdsTipWindow::OnWatchVideo(std::function<void()> reward, const char* placement) {
    services::IAds* ads = services::AdsController::Instance().AdsInstance();
    // When there is no ads service or it declines to play, the tip is shown and the window stays
    // open, since closing is part of the reward.
    if (ads != nullptr && ads->PlayStimulateAds(std::move(reward), placement)) return;
    RewardVideos::ShowNoVideoTip();
}

void AdsTipWindow::Open() {
    windowTween.PlayForward();
    app::ReturnButton* back = BackOf(CloseBtn);
    // Opening again while already open, for another offer, must not register the close action
    // twice.
    if (back != nullptr && !back->IsRegistered()) back->Register();
}

bool AdsTipWindow::IsOpen() const {
    const app::ReturnButton* back = BackOf(CloseBtn);
    return back != nullptr && back->IsRegistered();
}

void AdsTipWindow::Close() {
    // Unregistering comes first, so the window counts as closed while the tween is still playing
    // backwards.
    if (app::ReturnButton* back = BackOf(CloseBtn)) back->Unregister();
    windowTween.PlayBackwards();
}

void AdsTipWindow::GoToBuyAll() {
    Close();
    app::OpenStoreButton::OpenStore();
}

}  // namespace dressup
