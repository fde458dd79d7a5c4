#pragma once

#include <string>

namespace dressup {

// What every rewarded video of the dress-up game reports once it paid out, and the tip shown
// when none could be played.
class RewardVideos {
public:
    static constexpr int kNoVideoText = 100025;
    static constexpr const char* kFirstWatchEvent = "GameEvent_FirstWatchAds";
    static constexpr const char* kSuitEvent = "taozhuang";

    // Counts the video for attribution and tracks the first video ever; with a suit's package id,
    // also the suit event.
    static void ReportWatched(const std::string& suitPackageId = "");
    // The tip window with the no-video text.
    static void ShowNoVideoTip();
};

}  // namespace dressup
