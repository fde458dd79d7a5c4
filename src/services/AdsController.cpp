/*
 * Passes ad requests to the one back end it owns; PlayingAds goes straight to the device bridge
 * instead.
 */
#include "services/AdsController.h"

#include "platform/device/AdStateBridge.h"

namespace services {
void AdsController::Init(std::unique_ptr<IAds> ads) {
    if (ads_ || !ads) return;
    ads_ = std::move(ads);
    ads_->InitAds();
}

void AdsController::PlayingAds(bool playing) { engine::AdStateBridge::PlayintAds(playing); }

bool AdsController::PlayStimulateAds(std::function<void()> callback, const std::string& placement) {
    if (!ads_) return false;
    // The callback runs before the signal, so listeners see the reward already given. Both values
    // are captured by value because the payout may come after this call returns.
    auto paid = [callback = std::move(callback), placement] {
        if (callback) callback();
        Instance().onRewarded.Emit(placement);
    };
    return ads_->PlayStimulateAds(std::move(paid), placement);
}

void AdsController::ShowBanner(int position) {
    if (ads_) ads_->ShowBanner(position);
}

void AdsController::HideBanner() {
    if (ads_) ads_->HideBanner();
}

}  // namespace services
