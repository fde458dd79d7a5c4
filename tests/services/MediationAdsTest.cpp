/*
 * Tests the ad layer against a fake mediation service: who gets paid for a rewarded video, where
 * the banner sits and when an interstitial may appear. Calls go from AdsController or
 * AdScheduleMgr through MediationAds to the fake, which records them, and results come back
 * through the events the fake emits. Time passes only when a test runs frames through Seconds, so
 * cool-downs are stepped exactly. The service must be installed before the controller is
 * initialised, and the controller must be a fresh one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/SingletonScopes.h"
#include "platform/device/AdStateBridge.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/EventLog.h"
#include "services/AdScheduleMgr.h"
#include "services/AdsController.h"
#include "services/MediationAds.h"
#include "services/MonoHelper.h"
#include "support/FakeOpener.h"
#include "support/TempFolder.h"

namespace {

using services::AdsController;

// An ad-mediation service the test drives by hand: it answers availability as told, writes down
// what was asked of it, and pays or closes only when the test says so.
class FakeMediation : public engine::AdMediation {
public:
    bool videoAvailable = true;
    bool interstitialReady = false;
    int initialised = 0;
    int interstitialLoads = 0;
    std::vector<std::string> videosShown;
    std::vector<std::string> interstitialsShown;
    std::vector<engine::BannerPosition> bannersLoaded;
    int bannerDisplays = 0;

    void Init(std::string_view, const std::vector<engine::AdUnit>&) override { ++initialised; }
    bool IsRewardedVideoAvailable() override { return videoAvailable; }
    void ShowRewardedVideo(std::string_view placement) override { videosShown.emplace_back(placement); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void LoadInterstitial() override { ++interstitialLoads; }
    void ShowInterstitial(std::string_view placement) override {
        // Readiness is cleared before the event goes out, because handlers run inside Emit and one
        // of them requests the next load; at that point the ad just used must no longer count as
        // ready.
        interstitialReady = false;
        interstitialsShown.emplace_back(placement);
        onInterstitialShown.Emit();
    }
    void LoadBanner(engine::BannerPosition position) override { bannersLoaded.push_back(position); }
    void DisplayBanner() override { ++bannerDisplays; }
    void HideBanner() override {}

    // The payment comes before the close, and both arrive in one call. Calling this twice for one
    // request imitates a service that repeats its events.
    void Reward() {
        onRewardedVideoRewarded.Emit("DefaultRewardedVideo");
        onRewardedVideoClosed.Emit();
    }
};

class MediationAdsTest : public ::testing::Test {
protected:
    MediationAdsTest() {
        folder_ = testsupport::MakeTempFolder("dresscat-ads");
        engine::DataFolder::SetPath(folder_);
        engine::PlayerPrefs::Open(folder_);
        engine::EventLog::Reset();
        auto service = std::make_unique<FakeMediation>();
        // The service takes over ownership, so this raw pointer is taken before the move and is
        // valid until the destructor clears the current service.
        sdk = service.get();
        engine::AdMediation::SetCurrent(std::move(service));
        // Init keeps a back end that is already there, so a controller surviving from an earlier
        // test would ignore the one built below.
        engine::SingletonScopes::DropAll();
        AdsController::Instance().Init(std::make_unique<services::MediationAds>("0a1b2c3d", "DefaultInterstitial",
                                                                                "DefaultBanner"));
    }
    // The singletons go first, while the service that their back end talks to still exists.
    ~MediationAdsTest() override {
        engine::SingletonScopes::DropAll();
        engine::AdMediation::SetCurrent(nullptr);
        engine::EventLog::Reset();
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static services::IAds& Ads() { return *AdsController::Instance().AdsInstance(); }
    // A frame lasts half a second, so 90 seconds run 180 frames; adding 0.5 rounds to the nearest
    // frame where the cast alone would cut down.
    void Seconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 2 + 0.5f), 0.5f); }
    // This counter rises with every chance the cool-down lets through, whether or not an ad was
    // ready to show.
    static int InterstitialViewsReported() { return engine::PlayerPrefs::GetInt("IntersAdsCount"); }

    engine::App app;
    FakeMediation* sdk = nullptr;

private:
    std::filesystem::path folder_;
};

TEST_F(MediationAdsTest, OnlyTheLatestRewardHandlerRunsAndOnlyOnce) {
    std::vector<std::string> granted;
    ASSERT_TRUE(Ads().PlayStimulateAds([&] { granted.push_back("first"); }, "DefaultRewardedVideo"));
    EXPECT_TRUE(engine::AdStateBridge::IsPlaying());
    // Both videos are shown, but the second request replaces the handler of the first, so a single
    // payment reaches the second one.
    ASSERT_TRUE(Ads().PlayStimulateAds([&] { granted.push_back("second"); }, ""));
    sdk->Reward();
    // A second reward event for the same request pays nothing more.
    sdk->Reward();
    EXPECT_EQ(granted, std::vector<std::string>{"second"});
    EXPECT_EQ(sdk->videosShown, (std::vector<std::string>{"DefaultRewardedVideo", ""}));
    EXPECT_FALSE(engine::AdStateBridge::IsPlaying());
}

TEST_F(MediationAdsTest, NoVideoAvailableAnswersFalseAndDropsTheEarlierHandler) {
    bool earlierPaid = false;
    ASSERT_TRUE(Ads().PlayStimulateAds([&] { earlierPaid = true; }, ""));
    sdk->videoAvailable = false;
    bool paid = false;
    EXPECT_FALSE(Ads().PlayStimulateAds([&] { paid = true; }, ""));
    // The refused request showed no video, yet it cleared the earlier handler, so a reward
    // arriving now finds nobody to pay.
    sdk->Reward();
    EXPECT_FALSE(earlierPaid);
    EXPECT_FALSE(paid);
    EXPECT_EQ(sdk->videosShown.size(), 1u);
}

TEST_F(MediationAdsTest, PrivacyAndAgreementOpenTheirPagesThroughTheDesktopOpener) {
    testsupport::FakeOpener opener{engine::DataFolder::Path() / "opener"};
    Ads().JumpToPrivacyPolicyView();
    EXPECT_EQ(opener.TakeOpened(), "https://www.dresscat.game/privacy");
    Ads().JumpToUserAgreementView();
    EXPECT_EQ(opener.TakeOpened(), "https://www.dresscat.game/terms");
}

TEST_F(MediationAdsTest, ASecondInitKeepsTheFirstBackEnd) {
    services::IAds* first = AdsController::Instance().AdsInstance();
    AdsController::Instance().Init(std::make_unique<services::MediationAds>("ffffffff", "", ""));
    EXPECT_EQ(AdsController::Instance().AdsInstance(), first);
    // The refused back end never reaches the service's Init, so the count stays at the one from
    // the fixture.
    EXPECT_EQ(sdk->initialised, 1);
}

TEST_F(MediationAdsTest, TheBannerStaysWhereItsFirstCallPutIt) {
    struct Case {
        int first;
        engine::BannerPosition expected;
    };
    // Position 1 means the bottom, while 2 and 0 both end at the top.
    for (const Case& c : {Case{1, engine::BannerPosition::Bottom}, Case{2, engine::BannerPosition::Top},
                          Case{0, engine::BannerPosition::Top}}) {
        // The banner's place is remembered per object, so each case needs a new one. The fake is
        // shared between cases, which is why its records are cleared below.
        services::MediationAds ads("0a1b2c3d", "DefaultInterstitial", "DefaultBanner");
        sdk->bannersLoaded.clear();
        sdk->bannerDisplays = 0;
        ads.ShowBanner(c.first);
        // The second call asks for the opposite edge, and must cause neither another load nor
        // another display.
        ads.ShowBanner(c.first == 1 ? 2 : 1);
        ASSERT_EQ(sdk->bannersLoaded.size(), 1u) << c.first;
        EXPECT_EQ(sdk->bannersLoaded[0], c.expected) << c.first;
        EXPECT_EQ(sdk->bannerDisplays, 1) << c.first;
    }
}

TEST_F(MediationAdsTest, NoInterstitialInTheFirstNinetySecondsOfAScene) {
    engine::Node::Create("AdScheduleMgr")->AddComponent<services::AdScheduleMgr>();
    sdk->interstitialReady = true;
    // Ninety seconds exactly are still too early; the two seconds added later take the scene past
    // the limit.
    Seconds(90);
    services::AdScheduleMgr::ChaPing();
    EXPECT_TRUE(sdk->interstitialsShown.empty());
    Seconds(2);
    services::AdScheduleMgr::ChaPing();
    EXPECT_EQ(sdk->interstitialsShown, std::vector<std::string>{"DefaultInterstitial"});
    EXPECT_EQ(InterstitialViewsReported(), 1);
    // Shown: the next one waits for a whole cool-down again.
    Seconds(60);
    services::AdScheduleMgr::ChaPing();
    EXPECT_EQ(sdk->interstitialsShown.size(), 1u);
}

TEST_F(MediationAdsTest, AChanceWithNoneLoadedRequestsALoadAndTheNextChanceTriesAgain) {
    engine::Node::Create("AdScheduleMgr")->AddComponent<services::AdScheduleMgr>();
    Seconds(95);
    services::AdScheduleMgr::ChaPing();
    EXPECT_TRUE(sdk->interstitialsShown.empty());
    // One load in total shows that nothing was requested at start-up: the failed chance asked for
    // it. That chance does not use up the cool-down, so the next call can show the ad with no time
    // passing.
    EXPECT_EQ(sdk->interstitialLoads, 1);
    sdk->interstitialReady = true;
    services::AdScheduleMgr::ChaPing();
    EXPECT_EQ(sdk->interstitialsShown.size(), 1u);
    // The shown handler asks for the next interstitial.
    EXPECT_EQ(sdk->interstitialLoads, 2);
    // Both chances count, the one that found no ad as well as the one that showed it.
    EXPECT_EQ(InterstitialViewsReported(), 2);
}

TEST_F(MediationAdsTest, ARewardedRequestRestartsTheCoolDown) {
    engine::Node::Create("AdScheduleMgr")->AddComponent<services::AdScheduleMgr>();
    sdk->interstitialReady = true;
    Seconds(95);
    // This confirms that an interstitial was allowed before the rewarded request, so its absence
    // afterwards comes from the restarted cool-down.
    ASSERT_TRUE(services::MonoHelper::Instance()->CanPlayChaP);
    sdk->videoAvailable = false;
    // The request fails for lack of a video and still restarts the cool-down. An interstitial
    // stays ready throughout, and after 89 seconds it is held back, while at 92 seconds it is
    // shown.
    EXPECT_FALSE(Ads().PlayStimulateAds(nullptr, ""));
    services::AdScheduleMgr::ChaPing();
    Seconds(89);
    services::AdScheduleMgr::ChaPing();
    EXPECT_TRUE(sdk->interstitialsShown.empty());
    Seconds(3);
    services::AdScheduleMgr::ChaPing();
    EXPECT_EQ(sdk->interstitialsShown.size(), 1u);
}

}  // namespace
