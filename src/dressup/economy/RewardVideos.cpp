/*
 * Reports a finished rewarded video and shows a tip when none is available. Attribution is told
 * about each reported video, a suit's video adds its own event, and the first-watch event is sent
 * once, guarded by an archive flag.
 */
#include "dressup/economy/RewardVideos.h"

#include <spdlog/spdlog.h>

#include "app/views/ViewMamager.h"
#include "dressup/data/Archive.h"
#include "platform/sdk/Analytics.h"
#include "services/AttributionEvents.h"

namespace dressup {
namespace {

void TrackFirstWatch() {
    if (!Archive::GetIsFirstWatchAds()) return;
    // The flag is written before the event goes out.
    Archive::SetIsFirstWatchAds();
    engine::Analytics::Track(RewardVideos::kFirstWatchEvent);
}

}  // namespace

void RewardVideos::ReportWatched(const std::string& suitPackageId) {
    services::AttributionEvents::WatchRewardAdsFinish();
    if (suitPackageId.empty()) {
        TrackFirstWatch();
        return;
    }
    // The event's name doubles as the key of its one property.
    engine::Analytics::Track(kSuitEvent, {{kSuitEvent, suitPackageId}});
    TrackFirstWatch();
}

void RewardVideos::ShowNoVideoTip() {
    app::ViewMamager* views = app::ViewMamager::instance.Get();
    if (views == nullptr || !views->PopWindow_) {
        spdlog::warn("no tip window for text {}", kNoVideoText);
        return;
    }
    views->PopWindow_->OnOpen(kNoVideoText);
}

}  // namespace dressup
