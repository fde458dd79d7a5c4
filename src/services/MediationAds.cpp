/*
 * Runs rewarded videos, interstitials and a banner through the current ad-mediation service, which
 * is looked up anew for each call and may be absent. InitAds starts the service and connects its
 * close events to AdsController, so it comes before the show calls. A new request replaces the
 * handler of the previous one of its kind, restarts the cool-down kept by MonoHelper and tells
 * AdsController when an ad starts.
 */
#include "services/MediationAds.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <utility>

#include "platform/device/Device.h"
#include "platform/sdk/AdMediation.h"
#include "services/AdsController.h"
#include "services/BuildSettings.h"
#include "services/MonoHelper.h"

namespace services {
namespace {

// The service is fetched after the wait, because it may have changed or gone in those five
// seconds.
engine::Routine LoadInterstitialLater() {
    co_await engine::WaitSeconds{5};
    engine::AdMediation* service = engine::AdMediation::Current();
    if (service != nullptr && !service->IsInterstitialReady()) service->LoadInterstitial();
}

}  // namespace

MediationAds::MediationAds(std::string appKey, std::string interstitialPlacement, std::string bannerPlacement)
    : appKey_(std::move(appKey)),
      interstitialPlacement_(std::move(interstitialPlacement)),
      bannerPlacement_(std::move(bannerPlacement)) {}

// Without this, a late event would still run the callback of a request made through a destroyed
// back end.
MediationAds::~MediationAds() {
    if (engine::AdMediation* service = Service()) {
        service->onRewardedVideoRewarded.Disconnect(rewardHandler_);
        service->onInterstitialShown.Disconnect(interstitialShownHandler_);
    }
}

engine::AdMediation* MediationAds::Service() const { return engine::AdMediation::Current(); }

void MediationAds::InitAds() {
    engine::AdMediation* service = Service();
    if (service == nullptr) {
        spdlog::error("no ad-mediation service is available");
        return;
    }
    service->Init(appKey_, {engine::AdUnit::RewardedVideo, engine::AdUnit::Interstitial, engine::AdUnit::Offerwall,
                            engine::AdUnit::Banner});
    // The close handlers capture nothing and reach the controller through its singleton, so they
    // do not depend on this object's lifetime.
    service->onRewardedVideoClosed.Connect([] { AdsController::Instance().OnCloseRewardVideo(); });
    service->onInterstitialClosed.Connect([] { AdsController::Instance().OnCloseInterVideo(); });
    // With no host lent by the scene this early load is skipped, and PlayInsertAds asks for the
    // first interstitial instead.
    if (engine::Component* host = MonoHelper::SceneHost.Get()) host->StartCoroutine(LoadInterstitialLater());
}

bool MediationAds::PlayStimulateAds(std::function<void()> callback, const std::string& placement) {
    MonoHelper* cooldown = MonoHelper::Instance();
    // The cool-down restarts before the checks below, so a request that returns false resets it
    // too.
    cooldown->CanPlayChaP = false;
    cooldown->CurruntChaTime = 90;
    engine::AdMediation* service = Service();
    if (service == nullptr) return false;
    // The old handler goes before the availability check, so even a refused request ends the claim
    // of the one before it.
    service->onRewardedVideoRewarded.Disconnect(rewardHandler_);
    rewardHandler_ = {};
    if (!service->IsRewardedVideoAvailable()) return false;
    // One payout per request: a repeated reward event for the same video grants nothing more.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    rewardHandler_ = service->onRewardedVideoRewarded.Connect([pending](const std::string&) {
        // The callback is moved out before it runs, so a second event finds it empty, even one
        // raised from inside the reward.
        std::function<void()> reward = std::exchange(*pending, nullptr);
        if (reward) reward();
    });
    service->ShowRewardedVideo(placement);
    AdsController::Instance().PlayingAds(true);
    return true;
}

void MediationAds::PlayInsertAds(std::function<void()> callback, const std::string& placement) {
    MonoHelper* cooldown = MonoHelper::Instance();
    // The time goes back to 90 on every call, but CanPlayChaP is cleared only once an interstitial
    // is ready.
    cooldown->CurruntChaTime = 90;
    engine::AdMediation* service = Service();
    if (service == nullptr) return;
    service->onInterstitialShown.Disconnect(interstitialShownHandler_);
    interstitialShownHandler_ = {};
    if (!service->IsInterstitialReady()) {
        // Nothing is shown and the callback is dropped here; the load serves a later request.
        service->LoadInterstitial();
        return;
    }
    cooldown->CanPlayChaP = false;
    interstitialShownHandler_ = service->onInterstitialShown.Connect([callback = std::move(callback)] {
        if (callback) callback();
        // Loads the next interstitial as soon as this one is shown, so that it can be ready for
        // the next request.
        if (engine::AdMediation* current = engine::AdMediation::Current()) current->LoadInterstitial();
    });
    service->ShowInterstitial(placement.empty() ? interstitialPlacement_ : placement);
    AdsController::Instance().PlayingAds(true);
}

void MediationAds::ShowBanner(int position) {
    engine::AdMediation* service = Service();
    if (service == nullptr) return;
    // Only the first load uses the position: after ShowBanner(2) has loaded at the top,
    // ShowBanner(1) just displays that banner again.
    if (bannerLoaded_) {
        service->DisplayBanner();
        return;
    }
    service->LoadBanner(position == 1 ? engine::BannerPosition::Bottom : engine::BannerPosition::Top);
    bannerLoaded_ = true;
}

void MediationAds::HideBanner() {
    if (engine::AdMediation* service = Service()) service->HideBanner();
}

void MediationAds::JumpToPrivacyPolicyView() { engine::Device::OpenUrl(BuildSettings::PrivacyPolicyUrl); }

void MediationAds::JumpToUserAgreementView() { engine::Device::OpenUrl(BuildSettings::UserAgreementUrl); }

}  // namespace services
