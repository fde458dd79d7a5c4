#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace engine {

class App;

enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };
enum class BannerPosition { Top, Bottom };

// What the game's ad facade asks of an ad-mediation service. Events are raised on the main thread.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Init(std::string_view appKey, const std::vector<AdUnit>& units) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    // Shows a rewarded video at `placement` (the default placement when empty).
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;

    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    // The video was watched to the end; carries its placement.
    Signal<const std::string&> onRewardedVideoRewarded;
    Signal<> onRewardedVideoClosed;
    Signal<> onInterstitialShown;
    Signal<> onInterstitialClosed;

    // The service of this run, or null before one is set.
    static AdMediation* Current();
    static void SetCurrent(std::unique_ptr<AdMediation> service);
    // Sets the service for the life of the app; it goes when the app shuts down, before the scenes.
    static void Install(App& app, std::unique_ptr<AdMediation> service);
};

}  // namespace engine
