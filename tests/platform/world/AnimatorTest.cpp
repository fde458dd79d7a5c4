/*
 * Plays two clips on one animator in steps of 0.1 s and checks state, scale and fired events. A
 * looping clip of 1 s is the default state, and a single-run clip of 0.5 s scales the node from 0
 * to 1. Named events reach a receiver on the animator's node, while others run a callback. Tests
 * can add events after setup because the clips are shared by pointer with the controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/UiTestScene.h"
#include "platform/world/Animator.h"

using namespace engine;

namespace {

// Receives named clip events, like an end-of-animation callback component.
class OverCallReceiver : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const std::string& name) override { calls.push_back(name); }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        pop = std::make_shared<AnimationClip>("PopFadeAnim", 0.5f);
        pop->AddCurve("", AnimationClip::Property::ScaleX, {{0, 0}, {0.5f, 1}});
        idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
        auto controller = std::make_shared<AnimatorController>();
        // Added first, and the tests expect it to be the state the animator starts in.
        controller->AddState("Idle", idle);
        controller->AddState("PopFadeAnim", pop);
        Node* node = Node::Create("Window");
        animator = node->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
        receiver = node->AddComponent<OverCallReceiver>();
    }

    // Coarse steps keep the arithmetic short: five frames are the whole pop clip, ten a cycle of
    // the idle one.
    void Frames(int n) { scene.GetApp().RunFrames(n, 0.1f); }

    engine::testing::UiTestScene scene;
    std::shared_ptr<AnimationClip> pop, idle;
    Animator* animator = nullptr;
    OverCallReceiver* receiver = nullptr;
};

TEST_F(AnimatorTest, EndOfClipEventFiresOnceWhenANonLoopingStateEnds) {
    // An event at the clip's own length fires as it ends. The check avoids adding a second one
    // under the same name, which would call the receiver twice.
    for (const auto& clip : animator->runtimeAnimatorController->AnimationClips())
        if (!clip->HasEvent("OverCall")) clip->AddEvent({clip->length, "OverCall", {}});
    Frames(1);
    animator->Play("PopFadeAnim");
    // Advancing by zero applies the new state's first values without letting time pass, so the
    // scale is already 0.
    animator->Advance(0);
    EXPECT_FLOAT_EQ(animator->GetNode()->LocalScale().x, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("PopFadeAnim"));
    // 0.4 s of 0.5 s gives a scale of 0.8 and no event yet; the fifth frame reaches the end and
    // fires it. Five more frames add nothing, since the state holds at its end.
    Frames(4);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_NEAR(animator->GetNode()->LocalScale().x, 0.8f, 1e-4f);
    Frames(1);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OverCall"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
    Frames(5);
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(AnimatorTest, LoopingStatesFireTheirEventsEveryCycleAndCallbacksRun) {
    int ends = 0;
    idle->AddEvent({1.0f, "", [&] { ++ends; }});
    idle->AddEvent({0.5f, "Half", {}});
    // The callback at 1.0 runs at 1 s and 2 s; the named event at 0.5 fires at 0.5, 1.5 and 2.5 s,
    // the last one on the final frame.
    Frames(25);  // 2.5 s of the default state
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Half", "Half", "Half"}));
}

TEST_F(AnimatorTest, StatesAreFoundByNameAndUnknownOnesChangeNothing) {
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Idle")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Missing")));
    // The name exists, but the animator has one layer, so index 3 finds nothing rather than
    // failing.
    EXPECT_FALSE(animator->HasState(3, Animator::StringToHash("Idle")));
    Frames(1);
    animator->Play("Missing");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator->LayerCount(), 1);
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    Frames(1);
    animator->Play("PopFadeAnim");
    animator->SetEnabled(false);
    // Running, these 0.3 s would bring the clip to 0.6 of its length.
    Frames(3);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

}  // namespace
