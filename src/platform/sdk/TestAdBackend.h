#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/device/AdsMode.h"
#include "platform/sdk/AdAvailability.h"
#include "platform/sdk/AdMediation.h"

namespace engine {

class AdOverlay;
class Node;

// A local ad service for play and tests. A rewarded video is a full-screen overlay
// ("TestRewardedVideo") with a countdown and a close button: the countdown running out pays
// (rewarded, then closed); closing early only closes. An interstitial ("TestInterstitial") is
// shown at once and closes with its button. The banner is a strip ("TestBanner").
//
// Availability follows the mode. Always: a video on every check and an interstitial after every
// load. Never: no video, no interstitial, no banner. Flaky: every other video check and every
// other interstitial load fails, starting with success; banners load.
// A video or interstitial is shown only when the last check (or load) found one, and nothing
// new is shown while one is on screen.
class TestAdBackend final : public AdMediation {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr const char* kDefaultRewardedPlacement = "DefaultRewardedVideo";
    static constexpr const char* kDefaultInterstitialPlacement = "DefaultInterstitial";

    explicit TestAdBackend(AdsMode mode, float videoSeconds = kVideoSeconds);
    ~TestAdBackend() override;

    void Init(std::string_view appKey, const std::vector<AdUnit>& units) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::string_view placement) override;
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::string_view placement) override;
    void LoadBanner(BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    bool IsInitialised() const { return initialised_; }
    // A video or an interstitial is on screen.
    bool IsShowing() const;
    bool IsBannerShown() const;

private:
    void OnVideoFinished(const std::string& placement, bool watched);
    void OnInterstitialFinished();

    AdAvailability videos_;
    AdAvailability interstitials_;
    float videoSeconds_;
    bool initialised_ = false;
    bool videoReady_ = false;
    bool interstitialReady_ = false;
    Ref<AdOverlay> showing_;
    Ref<Node> banner_;
};

}  // namespace engine
