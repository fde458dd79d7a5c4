#include "app/StartSceneFixture.h"
#include "app/views/AnimatorHelper.h"
#include "platform/world/AnimationClip.h"
#include "support/LogCapture.h"

namespace apptest {
namespace {

// An animator with one half-second state "Pop" on its own object.
class AnimatorHelperTest : public StartSceneFixture {
protected:
    void SetUp() override {
        Open();
        auto clip = std::make_shared<engine::AnimationClip>("Pop", 0.5f, false);
        clip->AddCurve("", engine::AnimationClip::Property::ScaleX, {{0, 0}, {0.5f, 1}});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Pop", clip);
        animator = engine::Node::Create("Window")->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
        Step();
    }

public:
    void Ended() { ++ends; }

protected:

    engine::Animator* animator = nullptr;
    int ends = 0;
};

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
    animator->Play("Pop");
    Step(40);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(0, engine::Animator::StringToHash("Pop")));
    app::AnimatorHelper::RemoveOverCall(animator, listener);
    animator->Play("Pop");
    Step(40);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorHelperTest, DestroyingTheObjectForgetsItsEntry) {
    app::AnimatorHelper::Play(animator, "Pop", app::AnimatorCallback::Of<&AnimatorHelperTest::Ended>(this));
    const std::string key = app::AnimatorOverCallMgr::KeyOf(*animator);
    ASSERT_EQ(app::AnimatorOverCallMgr::Instance().entries.count(key), 1u);
    engine::Object::Destroy(animator->GetNode());
    Step();
    EXPECT_EQ(app::AnimatorOverCallMgr::Instance().entries.count(key), 0u);
    EXPECT_EQ(ends, 0);
}

TEST_F(AnimatorHelperTest, TheTipWindowShowsItsTextAndHidesItselfWhenItsFadeEnds) {
    app::PopWindow& pop = *app::ViewMamager::instance->PopWindow_;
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
