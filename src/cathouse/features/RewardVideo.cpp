/*
 * Wraps the reward in a check, asks the ads controller for a video and shows a toast when the
 * request is refused.
 */
#include "cathouse/features/RewardVideo.h"

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Tips.h"
#include "services/AdsController.h"

namespace PUX_Cat {

bool RewardVideo::Play(const std::string& placement, std::function<void()> onReward) {
    auto guarded = [onReward = std::move(onReward)] {
        // Checked when the reward comes, not when the video is requested, because the scene may
        // have started closing in between.
        if (PUX_DataManager::OnClose || !PUX_DataManager::Exists()) return;
        onReward();
    };
    if (services::AdsController::Instance().PlayStimulateAds(guarded, placement)) return true;
    PUX_Tips::Show(PUX_DataManager::Instance().Text(2056));
    return false;
}

}  // namespace PUX_Cat
