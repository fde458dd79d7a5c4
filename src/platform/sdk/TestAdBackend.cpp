/*
 * Plays the part of an ad service inside the game. Nothing becomes available before Init; after
 * that a video check or an interstitial load asks its AdAvailability for the next answer and keeps
 * it in a ready flag. Showing an ad uses up that flag and creates an overlay, whose callback comes
 * back to the matching finish method, which clears showing_ and emits the closing events. The
 * banner runs apart from this and is held only by banner_.
 */
#include "platform/sdk/TestAdBackend.h"

#include <spdlog/spdlog.h>

#include "platform/core/Node.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/TestBanner.h"

namespace engine {

TestAdBackend::TestAdBackend(AdsMode mode, float videoSeconds)
    : videos_(mode), interstitials_(mode), videoSeconds_(videoSeconds) {}

// An overlay still on screen holds a callback that captured this, so it has to drop the callback
// before the backend goes away.
TestAdBackend::~TestAdBackend() {
    if (AdOverlay* overlay = showing_.Get()) overlay->ForgetHandler();
}

void TestAdBackend::Init(std::string_view /*appKey*/, const std::vector<AdUnit>& units) {
    initialised_ = true;
    spdlog::debug("test ads started with {} ad unit(s)", units.size());
}

bool TestAdBackend::IsShowing() const { return showing_.Get() != nullptr; }

bool TestAdBackend::IsBannerShown() const {
    const Node* banner = banner_.Get();
    return banner != nullptr && banner->ActiveSelf();
}

bool TestAdBackend::IsRewardedVideoAvailable() {
    // The order matters: before Init or during an ad the chain stops early and no answer is used
    // up. Otherwise each call takes one, so in Flaky mode a second check turns a true into false.
    videoReady_ = initialised_ && !IsShowing() && videos_.Next();
    return videoReady_;
}

void TestAdBackend::ShowRewardedVideo(std::string_view placement) {
    if (!videoReady_ || IsShowing()) {
        spdlog::warn("no rewarded video to show");
        return;
    }
    videoReady_ = false;
    const std::string where = placement.empty() ? kDefaultRewardedPlacement : std::string(placement);
    const AdOverlay::Look look{"TestRewardedVideo", "Test rewarded video", where, videoSeconds_};
    // The callback runs long after this call, so it captures the string copy and not the caller's
    // view.
    showing_ = AdOverlay::Create(look, [this, where](bool watched) { OnVideoFinished(where, watched); });
    spdlog::debug("test rewarded video at {}", where);
}

void TestAdBackend::OnVideoFinished(const std::string& placement, bool watched) {
    // Cleared before the events go out, so a handler that asks IsShowing or starts another ad is
    // not turned away by the one that just ended.
    showing_ = nullptr;
    if (watched) onRewardedVideoRewarded.Emit(placement);
    onRewardedVideoClosed.Emit();
}

bool TestAdBackend::IsInterstitialReady() { return interstitialReady_ && !IsShowing(); }

void TestAdBackend::LoadInterstitial() {
    // An interstitial already waiting is kept, so repeated loads use up no further answers.
    if (!initialised_ || interstitialReady_) return;
    interstitialReady_ = interstitials_.Next();
}

void TestAdBackend::ShowInterstitial(std::string_view placement) {
    if (!IsInterstitialReady()) {
        spdlog::warn("no interstitial to show");
        return;
    }
    interstitialReady_ = false;
    const std::string where = placement.empty() ? kDefaultInterstitialPlacement : std::string(placement);
    const AdOverlay::Look look{"TestInterstitial", "Test interstitial", where, 0};
    showing_ = AdOverlay::Create(look, [this](bool) { OnInterstitialFinished(); });
    onInterstitialShown.Emit();
}

void TestAdBackend::OnInterstitialFinished() {
    showing_ = nullptr;
    onInterstitialClosed.Emit();
}

void TestAdBackend::LoadBanner(BannerPosition position) {
    if (!initialised_ || videos_.Mode() == AdsMode::Never) return;
    // The old strip goes first so that two never overlap; the new one starts shown even if the old
    // was hidden.
    if (Node* old = banner_.Get()) Object::DestroyImmediate(old);
    banner_ = TestBanner::Create(position);
}

void TestAdBackend::DisplayBanner() {
    if (Node* banner = banner_.Get()) banner->SetActive(true);
}

void TestAdBackend::HideBanner() {
    if (Node* banner = banner_.Get()) banner->SetActive(false);
}

}  // namespace engine
