#pragma once

#include <memory>

#include "platform/core/Signal.h"
#include "platform/core/SingleTon.h"
#include "services/IAds.h"

namespace services {

// The one ad facade of both games. The first back end it is given stays for the process.
class AdsController : public engine::SingleTon<AdsController> {
public:
    // Keeps `ads` unless a back end is already set, then initialises it.
    void Init(std::unique_ptr<IAds> ads);
    // The back end, or null before Init.
    IAds* AdsInstance() const { return ads_.get(); }
    // Tells the device side whether an advert is on screen.
    void PlayingAds(bool playing);
    void OnCloseRewardVideo() { PlayingAds(false); }
    void OnCloseInterVideo() { PlayingAds(false); }

    // Raised after a rewarded video paid out, with its placement (a game counts the videos watched).
    engine::Signal<const std::string&> onRewarded;

    // Conveniences that do nothing before Init.
    bool PlayStimulateAds(std::function<void()> callback, const std::string& placement);
    void ShowBanner(int position);
    void HideBanner();

private:
    std::unique_ptr<IAds> ads_;
};

}  // namespace services
