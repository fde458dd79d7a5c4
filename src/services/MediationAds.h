/*
 * Declares the advert back end that turns IAds calls into calls on the ad-mediation service, and
 * keeps the handlers of the latest requests.
 */
#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "services/IAds.h"

namespace engine {
class AdMediation;
}

namespace services {

// The advert back end on the ad-mediation service.
class MediationAds final : public IAds {
public:
    MediationAds(std::string appKey, std::string interstitialPlacement, std::string bannerPlacement);
    ~MediationAds() override;

    void InitAds() override;
    bool PlayStimulateAds(std::function<void()> callback, const std::string& placement) override;
    void PlayInsertAds(std::function<void()> callback, const std::string& placement) override;
    void ShowBanner(int position) override;
    void HideBanner() override;
    // Open the game's pages through the device's address opener.
    void JumpToPrivacyPolicyView() override;
    void JumpToUserAgreementView() override;

private:
    // Null when there is no current service, so callers test it each time instead of keeping the
    // pointer.
    engine::AdMediation* Service() const;

    std::string appKey_;
    std::string interstitialPlacement_;
    std::string bannerPlacement_;
    // Belongs to the latest rewarded request; the next request or the destructor disconnects it.
    engine::Connection rewardHandler_;
    engine::Connection interstitialShownHandler_;
    // Set by the first ShowBanner that finds a service; hiding the banner leaves it set.
    bool bannerLoaded_ = false;
};

}  // namespace services
