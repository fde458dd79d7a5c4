#pragma once

#include <functional>
#include <string>

namespace services {

// An advert back end.
class IAds {
public:
    virtual ~IAds() = default;
    virtual void InitAds() = 0;
    // Shows a rewarded video; false when none is available. `callback` runs only on the reward.
    virtual bool PlayStimulateAds(std::function<void()> callback, const std::string& placement) = 0;
    // Shows an interstitial when one is ready; `callback` runs once it has been shown.
    virtual void PlayInsertAds(std::function<void()> callback, const std::string& placement) = 0;
    // 1: bottom; any other value: top. A loaded banner keeps its place.
    virtual void ShowBanner(int position) = 0;
    virtual void HideBanner() = 0;
    virtual void JumpToPrivacyPolicyView() = 0;
    virtual void JumpToUserAgreementView() = 0;
};

}  // namespace services
