/*
 * Implements the ad interface without showing adverts, counting calls or storing their arguments
 * in a Log that tests read.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/IAds.h"

namespace apptest {

// An ad back end that only writes down what the game asked of it.
class RecordingAds : public services::IAds {
public:
    struct Log {
        std::vector<int> bannerShown;
        int bannerHidden = 0;
        int interstitials = 0;
        int privacyViews = 0;
        int agreementViews = 0;
    };

    explicit RecordingAds(Log& log) : log_(log) {}

    void InitAds() override {}
    // Answers as if no video were available, so the reward callback is dropped.
    bool PlayStimulateAds(std::function<void()>, const std::string&) override { return false; }
    // Counts the request without running the callback, so nothing that depends on a shown ad
    // follows.
    void PlayInsertAds(std::function<void()>, const std::string&) override { ++log_.interstitials; }
    void ShowBanner(int position) override { log_.bannerShown.push_back(position); }
    void HideBanner() override { ++log_.bannerHidden; }
    void JumpToPrivacyPolicyView() override { ++log_.privacyViews; }
    void JumpToUserAgreementView() override { ++log_.agreementViews; }

private:
    // Owned by the caller, must outlive this object, and stays readable after the back end is
    // gone.
    Log& log_;
};

}  // namespace apptest
