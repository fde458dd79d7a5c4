/*
 * Plays simulated ads in a headless app and checks what the game would notice: the order of the
 * events, whether an ad is up, and where its nodes stand. The fixture connects handlers that write
 * each event as text into one list, and time moves only when a test steps the app. A test calls
 * Start first, then checks or loads an ad, shows it, and lets time pass or clicks its close
 * button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/device/OverlayBuilder.h"
#include "platform/render/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/sdk/TestAdBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"

namespace {

using engine::AdsMode;
using engine::Node;
using engine::SceneManager;
using engine::TestAdBackend;

// Used where only a frame has to pass; waits that measure ad time go through Seconds.
constexpr float kFrame = 1.0f / 60;

// A headless app with the real event system, and a recorder of the back end's events.
class AdFixture : public ::testing::Test {
protected:
    // A method and not the constructor, since the mode differs per test and ASSERT_TRUE needs a
    // function that returns void. Until it has run, ads is null.
    void Start(AdsMode mode) {
        engine::RenderOptions options;
        options.headless = true;
        ASSERT_TRUE(engine::RenderSystem::Install(app, options));
        engine::UiSystem::Install(app);
        SceneManager::Register("Game", [] {});
        SceneManager::LoadScene("Game");
        app.Step(kFrame);
        ads = std::make_unique<TestAdBackend>(mode);
        ads->Init("appkey", {engine::AdUnit::RewardedVideo, engine::AdUnit::Interstitial, engine::AdUnit::Banner});
        ads->onRewardedVideoRewarded.Connect([this](const std::string& p) { events.push_back("rewarded:" + p); });
        ads->onRewardedVideoClosed.Connect([this] { events.push_back("video closed"); });
        ads->onInterstitialShown.Connect([this] { events.push_back("interstitial shown"); });
        ads->onInterstitialClosed.Connect([this] { events.push_back("interstitial closed"); });
    }
    // Members are destroyed in reverse order, which would take events before ads. Resetting here
    // ends the back end while the list its handlers write to, and the app, still exist.
    ~AdFixture() override { ads.reset(); }

    // Waits in tenths of a second, the way a slow device would step.
    void Seconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    // Presses and releases the pointer over a node once it is on screen, as a finger would.
    void Click(const std::string& path) {
        // An overlay built since the last frame gets one step before its rectangle is read.
        app.Step(kFrame);
        Node* node = SceneManager::Find(path);
        ASSERT_NE(node, nullptr) << path;
        const auto* rect = node->GetComponent<engine::RectTransform>();
        const engine::Vec2 centre = engine::RectTransformUtility::ScreenRect(*rect, nullptr).Center();
        // Press and release are both injected before another frame runs; the three frames after
        // them let the event system turn the pair into a click.
        engine::Input::InjectPointerDown(centre);
        engine::Input::InjectPointerUp(centre);
        app.RunFrames(3, kFrame);
    }

    engine::App app;
    std::unique_ptr<TestAdBackend> ads;
    std::vector<std::string> events;
};

TEST_F(AdFixture, VideoWatchedToTheEndPaysThenCloses) {
    Start(AdsMode::Always);
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    ads->ShowRewardedVideo("ads_air");
    EXPECT_NE(SceneManager::Find("TestRewardedVideo"), nullptr);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "no second video while one plays";

    // Rounds to 48 steps of 0.1 s. The next wait adds 4, for 5.2 s in all, so the end of the video
    // must fall between 4.8 and 5.2 s.
    Seconds(4.8f);
    EXPECT_TRUE(events.empty());
    Seconds(0.4f);
    // The reward has to come before the close, so a game that acts on the close already knows
    // whether it was earned.
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded:ads_air", "video closed"}));
    EXPECT_EQ(SceneManager::Find("TestRewardedVideo"), nullptr);
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(AdFixture, VideoClosedEarlyOnlyClosesAndBlocksTheGameBelow) {
    Start(AdsMode::Always);
    Node* canvas = engine::OverlayBuilder::CreateCanvas("GameCanvas", 0);
    int gameClicks = 0;
    // A game button under the ad that counts clicks falling through it. It shares the name "close"
    // with the ad's button, so the paths passed to Click start at different canvases.
    engine::OverlayBuilder::AddButton("close", canvas, "game", {0, -400}, {360, 120})->onClick.Connect([&] { ++gameClicks; });
    app.Step(kFrame);

    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    ads->ShowRewardedVideo("");
    Seconds(1);
    Click("TestRewardedVideo/Background/close");
    EXPECT_EQ(events, (std::vector<std::string>{"video closed"}));
    EXPECT_EQ(gameClicks, 0);
    // Together with the first second this outlasts a full video, so a reward that was still
    // pending would show up in the list.
    Seconds(6);
    EXPECT_EQ(events, (std::vector<std::string>{"video closed"}));
    EXPECT_EQ(SceneManager::Find("TestRewardedVideo"), nullptr);

    // The same button reacts once the ad is gone, which shows that the ad had blocked it and that
    // it was not simply dead.
    Click("GameCanvas/close");
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdFixture, DefaultPlacementWhenNoneIsGiven) {
    Start(AdsMode::Always);
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    ads->ShowRewardedVideo("");
    Seconds(5.2f);
    // The reward is the first event and the close follows it, so front() is the one that carries
    // the placement.
    EXPECT_EQ(events.front(), "rewarded:DefaultRewardedVideo");
}

TEST_F(AdFixture, NeverHasNoVideoNoInterstitialAndNoBanner) {
    Start(AdsMode::Never);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    ads->ShowRewardedVideo("x");
    ads->LoadInterstitial();
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->ShowInterstitial("");
    ads->LoadBanner(engine::BannerPosition::Top);
    // Longer than a whole video, so a show call that had started one despite the mode would have
    // left events by now.
    Seconds(6);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_FALSE(ads->IsBannerShown());
}

TEST_F(AdFixture, FlakyAlternatesStartingWithAVideo) {
    Start(AdsMode::Flaky);
    std::vector<bool> videos;
    // Asking is what moves the alternation on: checks one and three find a video, two and four do
    // not. The show call below goes by the fourth answer, so a game must ask once and act on that
    // answer.
    for (int i = 0; i < 4; ++i) videos.push_back(ads->IsRewardedVideoAvailable());
    EXPECT_EQ(videos, (std::vector<bool>{true, false, true, false}));
    ads->ShowRewardedVideo("x");
    EXPECT_FALSE(ads->IsShowing()) << "the last check found no video";

    // Interstitials alternate as well: the first load is ready, the second is not, the third is
    // again. The first is shown and closed to use it up before the next load.
    ads->LoadInterstitial();
    EXPECT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial("");
    Click("TestInterstitial/Background/close");
    ads->LoadInterstitial();
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->LoadInterstitial();
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(AdFixture, InterstitialShowsWhenLoadedAndClosesWithItsButton) {
    Start(AdsMode::Always);
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->ShowInterstitial("");
    EXPECT_FALSE(ads->IsShowing()) << "nothing loaded yet";
    ads->LoadInterstitial();
    ASSERT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial("DefaultInterstitial");
    // No frame has run since the show call, so the shown event is raised inside it. Showing also
    // uses up the loaded ad, hence not ready below.
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial shown"}));
    EXPECT_FALSE(ads->IsInterstitialReady());
    Seconds(10);
    EXPECT_TRUE(ads->IsShowing()) << "an interstitial stays until closed";
    Click("TestInterstitial/Background/close");
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(AdFixture, BannerStandsAtItsEdgeAndHidesAndShows) {
    Start(AdsMode::Always);
    // Screen y grows upwards: the top banner's outer edge lies at the screen height, the bottom
    // one's at 0. The second case loads over a banner that is still shown, so loading must also
    // move it.
    const struct {
        engine::BannerPosition position;
        float edgeY;
    } cases[] = {{engine::BannerPosition::Top, static_cast<float>(engine::Screen::height)},
                 {engine::BannerPosition::Bottom, 0}};
    for (const auto& c : cases) {
        ads->LoadBanner(c.position);
        app.Step(kFrame);
        ASSERT_TRUE(ads->IsBannerShown());
        const auto* strip = SceneManager::Find("TestBanner/Background")->GetComponent<engine::RectTransform>();
        const engine::Rect rect = engine::RectTransformUtility::ScreenRect(*strip, nullptr);
        // A rectangle's y is its lower side, so the upper edge is y plus height.
        const float edge = c.position == engine::BannerPosition::Top ? rect.y + rect.height : rect.y;
        EXPECT_NEAR(edge, c.edgeY, 0.5f);
        EXPECT_NEAR(rect.width, static_cast<float>(engine::Screen::width), 0.5f);
    }
    // Hiding and showing take effect without a frame in between, and showing again needs no new
    // load.
    ads->HideBanner();
    EXPECT_FALSE(ads->IsBannerShown());
    ads->DisplayBanner();
    EXPECT_TRUE(ads->IsBannerShown());
}

}  // namespace
