/*
 * Checks that the end of an animator state reaches its callbacks and listeners, and that the tip
 * window hides itself when its fade ends. Both fixtures run an app of their own without audio and
 * advance it in frames of 1/60 second, so a half-second state lasts about 30 frames and the step
 * counts place each check before or after an end. Singletons are dropped before and after each
 * test, so that no callback entry carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/views/AnimatorHelper.h"
#include "app/views/AnimatorOverCallMgr.h"
#include "app/views/PopWindow.h"
#include "platform/core/App.h"
#include "platform/core/SingletonScopes.h"
#include "platform/device/Device.h"
#include "platform/device/LaunchOptions.h"
#include "platform/io/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/AnimationClip.h"
#include "platform/world/Animator.h"
#include "platform/world/Graphics.h"
#include "root/views/PopWindowBuilder.h"
#include "support/LogCapture.h"

namespace apptest {
namespace {

// An animator with one half-second state "Pop" on its own object, on a headless app with only the
// engine's drawing and animation: the helper needs no game.
class AnimatorHelperTest : public ::testing::Test {
protected:
    AnimatorHelperTest() {
        engine::SingletonScopes::DropAll();
        engine::GraphicsOptions graphics;
        graphics.audio = false;
        // The result is kept for SetUp to check, because a fatal ASSERT cannot be used in a
        // constructor.
        installed_ = engine::Graphics::Install(*app_, graphics);
        auto clip = std::make_shared<engine::AnimationClip>("Pop", 0.5f, false);
        clip->AddCurve("", engine::AnimationClip::Property::ScaleX, {{0, 0}, {0.5f, 1}});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Pop", clip);
        animator = engine::Node::Create("Window")->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
        Step();
    }
    // The app is destroyed before the singletons are dropped, so whatever runs during its teardown
    // still finds them.
    ~AnimatorHelperTest() override {
        app_.reset();
        engine::SingletonScopes::DropAll();
    }

    void SetUp() override { ASSERT_TRUE(installed_); }
    void Step(int frames = 1) { app_->RunFrames(frames, 1.0f / 60.0f); }

public:
    // Public because test bodies are derived classes, where &AnimatorHelperTest::Ended would not
    // compile for a protected member.
    void Ended() { ++ends; }

protected:
    std::unique_ptr<engine::App> app_ = std::make_unique<engine::App>();
    engine::Animator* animator = nullptr;
    int ends = 0;

private:
    bool installed_ = false;
};

// After 10 + 20 frames nothing has ended; after 50 the callback has run once, not twice, as both
// calls passed the same method and object. The last 40 frames are longer than the state and must
// add nothing.
TEST_F(AnimatorHelperTest, TheSameCallbackPassedTwiceRunsOnceAtTheEnd) {
    app::AnimatorHelper::Play(animator, "Pop", app::AnimatorCallback::Of<&AnimatorHelperTest::Ended>(this));
    Step(10);
    app::AnimatorHelper::Play(animator, "Pop", app::AnimatorCallback::Of<&AnimatorHelperTest::Ended>(this));
    Step(20);
    EXPECT_EQ(ends, 0);
    Step(20);
    EXPECT_EQ(ends, 1);
    Step(40);
    EXPECT_EQ(ends, 1) << "the callback is one-shot";
}

// The callback is expected before any frame runs, both for a state the controller lacks and for a
// null animator, so a caller that waits for the end is not left waiting.
TEST_F(AnimatorHelperTest, AMissingStateCallsBackAtOnceAndLogs) {
    testsupport::LogCapture log;
    app::AnimatorHelper::Play(animator, "Fade", app::AnimatorCallback::Of<&AnimatorHelperTest::Ended>(this));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.Contains("没有：FadeState"));
    app::AnimatorHelper::Play(nullptr, "Pop", app::AnimatorCallback::Of<&AnimatorHelperTest::Ended>(this));
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorHelperTest, ListenersHearWhichStateEndedUntilRemoved) {
    std::vector<std::pair<int, int>> heard;
    const int tag = 0;
    const app::AnimatorStateListener listener{&tag, &tag, [&](int layer, int hash) { heard.emplace_back(layer, hash); }};
    app::AnimatorHelper::AddOverCall(animator, listener);
    // Played on the animator itself and not through the helper: the listener must hear the end of
    // a state however it was started.
    animator->Play("Pop");
    Step(40);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(0, engine::Animator::StringToHash("Pop")));
    // The same state is played to its end again after this, and the count must stay at 1.
    app::AnimatorHelper::RemoveOverCall(animator, listener);
    animator->Play("Pop");
    Step(40);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorHelperTest, DestroyingTheObjectForgetsItsEntry) {
    app::AnimatorHelper::Play(animator, "Pop", app::AnimatorCallback::Of<&AnimatorHelperTest::Ended>(this));
    // The key is taken while the animator still exists, since it cannot be asked after the node is
    // destroyed.
    const std::string key = app::AnimatorOverCallMgr::KeyOf(*animator);
    ASSERT_EQ(app::AnimatorOverCallMgr::Instance().entries.count(key), 1u);
    engine::Object::Destroy(animator->GetNode());
    // Destroy takes effect with the frame. The callback must stay silent, because a destroyed
    // state has not ended.
    Step();
    EXPECT_EQ(app::AnimatorOverCallMgr::Instance().entries.count(key), 0u);
    EXPECT_EQ(ends, 0);
}

// The tip window of the game, whose fade is an animator state, made by its own builder on a
// canvas of its own, with the game's English texts.
class TipWindowTest : public ::testing::Test {
protected:
    // The resource roots are shared by the whole process, so they are saved before the body
    // replaces them and put back by the destructor.
    TipWindowTest() : savedRoots_(engine::Resources::Roots()) {
        engine::SingletonScopes::DropAll();
        engine::Resources::SetRoots({std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources",
                                     std::filesystem::path(DRESSCAT_GENERATED_RESOURCES)});
        engine::GraphicsOptions graphics;
        graphics.audio = false;
        installed_ = engine::Graphics::Install(*app_, graphics);
        engine::LaunchOptions options;
        // A fixed language keeps the expected tip text independent of the machine's own setting.
        options.language = engine::SystemLanguage::English;
        engine::Device::Configure(options, "");
        engine::Node* overlays = engine::RectTransform::CreateNode("Overlays", nullptr)->GetNode();
        overlays->AddComponent<engine::Canvas>();
        window = app::PopWindowBuilder::Build(overlays);
    }
    // Device settings and resource roots are reset last, after the app and the singletons that may
    // use them are gone.
    ~TipWindowTest() override {
        app_.reset();
        engine::SingletonScopes::DropAll();
        engine::Device::Reset();
        engine::Resources::SetRoots(savedRoots_);
    }

    void SetUp() override { ASSERT_TRUE(installed_); }
    void Step(int frames = 1) { app_->RunFrames(frames, 1.0f / 60.0f); }

    std::unique_ptr<engine::App> app_ = std::make_unique<engine::App>();
    app::PopWindow* window = nullptr;

private:
    std::vector<std::filesystem::path> savedRoots_;
    bool installed_ = false;
};

// The first tip is still up after 60 frames. The second must be up 100 frames after its own start
// and gone by 130; without a new start the fade would be 160 frames old at the first of these
// checks and already over.
TEST_F(TipWindowTest, ShowsItsTextAndHidesItselfWhenItsFadeEnds) {
    app::PopWindow& pop = *window;
    pop.OnOpen(100025);
    EXPECT_TRUE(pop.GetNode()->ActiveSelf());
    EXPECT_EQ(pop.TipText->GetText(), "No video right now. Please try again later.");
    Step(60);
    EXPECT_TRUE(pop.GetNode()->ActiveSelf());
    pop.OnOpen("Saved!");
    Step(100);
    EXPECT_TRUE(pop.GetNode()->ActiveSelf()) << "a second tip starts the fade again";
    Step(30);
    EXPECT_FALSE(pop.GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace apptest
