/*
 * Checks what tweens do over time to node positions, angles, plain values and component
 * properties. Tests start tweens through chained setters, advance the fixture's app by equal
 * frames and compare the target and the tween handle with values worked out by hand. Frames are
 * mostly 0.25 s, which a float holds exactly, so elapsed times add up without drift. Callbacks
 * capture locals by reference, so no frame may run such a tween after those locals are gone.
 */
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "platform/core/Time.h"
#include "TweenFixture.h"

using namespace engine;
using tweentest::FakeGroup;
using tweentest::FakeImage;
using tweentest::TweenTest;

namespace {

// The delay swallows the first 0.375 s frame and 0.125 s of the second, leaving 0.25 s to play.
// The node was moved to 50 in between, so x is 50 + (100 - 50) * 0.25 = 62.5; a start read when
// the tween was made would give 25.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndTheRestOfTheFrameCounts) {
    Node* node = NewNode();
    Tween t = Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(1, 0.375f);
    EXPECT_EQ(X(node), 0);
    EXPECT_EQ(t.Elapsed(), 0);
    node->SetLocalPosition({50, 0, 0});
    Frames(1, 0.375f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(X(node), 62.5f);
}

TEST_F(TweenTest, RelativeEndValuesAddToTheStart) {
    Node* node = NewNode();
    node->SetLocalPosition({10, 0, 0});
    node->SetLocalEulerAngles({0, 0, 45});
    Tweens::LocalMoveX(node, 30, 1).SetRelative();
    Tweens::RotateBy(node, -90, 1);
    Frames(5, 0.25f);
    EXPECT_FLOAT_EQ(X(node), 40);
    EXPECT_FLOAT_EQ(node->LocalEulerAngles().z, -45);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        Ease ease;
        float at, expectedAt, expectedEnd;
    };
    // At 1.25 s a tween is a quarter into its second loop: Restart gives 25, Yoyo is on the way
    // back at 75, Incremental adds a full 100 and gives 125. OutQuad on the way back is the curve
    // at 0.75, which is 1 - 0.25 * 0.25 = 0.9375. An even number of Yoyo loops ends at the start,
    // 0.
    const Case cases[] = {
        {LoopType::Restart, 3, Ease::Linear, 1.25f, 25, 100},
        {LoopType::Yoyo, 4, Ease::Linear, 1.25f, 75, 0},
        {LoopType::Yoyo, 4, Ease::Linear, 2.25f, 25, 0},
        {LoopType::Yoyo, 2, Ease::OutQuad, 1.25f, 93.75f, 0},  // the way back mirrors the curve
        {LoopType::Incremental, 3, Ease::Linear, 1.25f, 125, 300},
    };
    for (const Case& c : cases) {
        Node* node = NewNode();
        int steps = 0;
        int completes = 0;
        Tweens::LocalMoveX(node, 100, 1)
            .SetEase(c.ease)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Frames(static_cast<int>(c.at / 0.25f), 0.25f);
        EXPECT_FLOAT_EQ(X(node), c.expectedAt) << static_cast<int>(c.type) << " at " << c.at;
        // Five more seconds outlast the longest case, 4 loops of 1 s, so no tween is still running
        // when this iteration's counters go out of scope.
        Frames(20, 0.25f);
        EXPECT_FLOAT_EQ(X(node), c.expectedEnd) << static_cast<int>(c.type);
        // The last loop counts as a step too, besides raising the single completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

// The glow behind a reward: -360 degrees every 10 s, linear, forever, built paused.
TEST_F(TweenTest, GlowSpinLoopsIncrementallyForever) {
    Node* sun = NewNode("Sun");
    Tween spin = Tweens::RotateBy(sun, -360, 10).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental).SetPaused();
    Frames(40, 0.25f);
    EXPECT_EQ(sun->LocalEulerAngles().z, 0);

    spin.Restart();
    // 25 s are 2.5 loops of -360, hence -900 with two loops completed. The angle reads back
    // unwrapped, which lets the test tell the turns apart.
    Frames(100, 0.25f);
    EXPECT_FLOAT_EQ(sun->LocalEulerAngles().z, -900);
    EXPECT_EQ(spin.CompletedLoops(), 2);
    EXPECT_TRUE(std::isinf(spin.Duration()));
    EXPECT_TRUE(spin.IsPlaying());

    spin.Pause();
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(sun->LocalEulerAngles().z, -900);

    // Restart puts the start value back at once, before a frame runs, and also resumes the paused
    // tween: 4 frames are 1 s, a tenth of -360.
    spin.Restart();
    EXPECT_FLOAT_EQ(sun->LocalEulerAngles().z, 0);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(sun->LocalEulerAngles().z, -36);
}

// A frame of many loops lands where the loops say without walking each one.
TEST_F(TweenTest, OneHugeFrameOverEndlessLoops) {
    struct Case {
        LoopType type;
        float expected;
    };
    // 1001.25 s are 1001 whole loops and a quarter. After an odd number of loops Yoyo is on its
    // way back, at 75; Incremental has gained 1001 * 100 and stands at 100100 + 25.
    for (const Case c : {Case{LoopType::Restart, 25}, Case{LoopType::Yoyo, 75}, Case{LoopType::Incremental, 100125}}) {
        Node* node = NewNode();
        Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear).SetLoops(-1, c.type);
        Frames(1, 1001.25f);
        EXPECT_FLOAT_EQ(X(node), c.expected) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, ValueTweensOfEveryType) {
    Node* node = NewNode();
    auto* owner = node->AddComponent<FakeGroup>();
    float f = 0;
    int i = 0;
    Vec2 v2;
    Vec3 v3;
    Color color = Color::Clear();
    Tweens::To(owner, [&] { return f; }, [&](float v) { f = v; }, 10.0f, 1).SetEase(Ease::Linear);
    Tweens::To(owner, [&] { return i; }, [&](int v) { i = v; }, 10, 1).SetEase(Ease::Linear);
    Tweens::To(owner, [&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{10, 20}, 1).SetEase(Ease::Linear);
    Tweens::To(owner, [&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{10, 20, 30}, 1).SetEase(Ease::Linear);
    Tweens::To(owner, [&] { return color; }, [&](Color v) { color = v; }, Color::White(), 1).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_EQ(i, 3);  // rounded
    EXPECT_EQ(v2, (Vec2{2.5f, 5}));
    EXPECT_EQ(v3, (Vec3{2.5f, 5, 7.5f}));
    EXPECT_EQ(color, (Color{0.25f, 0.25f, 0.25f, 0.25f}));
    Frames(4, 0.25f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(color, Color::White());
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, FadeAndColourDriveAnyComponentWithAlphaOrColour) {
    Node* node = NewNode();
    auto* group = node->AddComponent<FakeGroup>();
    auto* image = node->AddComponent<FakeImage>();
    group->alpha = 0;
    image->color = Color::Hex(0x336699);
    Tweens::Fade(group, 1, 1).SetEase(Ease::Linear);
    Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(image->color, Color::Hex(0x336699, 0.5f));

    // The fade on the same image has 0.5 s left, so both tweens end on the same frame. The final
    // alpha of 1 holds only if the colour tween has the last word over the fade's 0.
    Tweens::ColorTo(image, Color{1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    Frames(4, 0.25f);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Node* node = NewNode();
    Time::timeScale = 0.5f;
    Tween scaled = Tweens::LocalMoveX(node, 1, 10);
    Tween unscaled = Tweens::LocalMoveY(node, 1, 10).SetUnscaled();
    Frames(2, 0.25f);
    // Two frames make 0.5 s, halved to 0.25 s for the scaled tween. The 10 s durations keep both
    // tweens running while they are read.
    EXPECT_FLOAT_EQ(scaled.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(unscaled.Elapsed(), 0.5f);
}

// Without auto-kill a tween outlives its end and can be replayed either way.
TEST_F(TweenTest, KeptTweenPlaysBackwardsRestartsAndRewinds) {
    Node* node = NewNode();
    int completes = 0;
    int updates = 0;
    Tween t = Tweens::LocalMoveX(node, 100, 1)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnComplete([&] { ++completes; })
                  .OnUpdate([&] { ++updates; });
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(X(node), 50);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(updates, 0);

    t.Play();
    // Half a second is left after the Goto, so only two of these four frames advance the tween and
    // updates stops at 2.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(X(node), 100);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsAlive());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 2);

    t.PlayBackwards();
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(node), 75);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.75f);
    EXPECT_FALSE(t.IsComplete());
    // Three of these frames reach the start and the tween stops there. Arriving backwards raises
    // no OnComplete, as the total of 2 at the end shows.
    Frames(5, 0.25f);
    EXPECT_FLOAT_EQ(X(node), 0);
    EXPECT_FALSE(t.IsPlaying());

    t.Restart();
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(node), 25);
    t.Rewind();
    EXPECT_FLOAT_EQ(X(node), 0);
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();
    EXPECT_FLOAT_EQ(X(node), 100);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(t.IsAlive());
}

TEST_F(TweenTest, AutoKillEndsTheTweenWhenItCompletesHoweverItGetsThere) {
    struct Case {
        const char* how;
        int completes;
    };
    // All four ways end at 100 with one OnKill. Goto(5) lies past the 1 s duration and lands on
    // the end value; it ends the tween without raising OnComplete, hence the 0. The "play" case
    // matches no branch below and just runs through the frames.
    for (const Case c : {Case{"play", 1}, Case{"complete", 1}, Case{"kill-completing", 1}, Case{"goto-end", 0}}) {
        Node* node = NewNode();
        int completes = 0;
        int kills = 0;
        Tween t = Tweens::LocalMoveX(node, 100, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        const std::string how = c.how;
        if (how == "complete") t.Complete();
        if (how == "kill-completing") t.Kill(true);
        if (how == "goto-end") t.Goto(5);
        Frames(6, 0.25f);
        EXPECT_FALSE(t.IsAlive()) << how;
        EXPECT_FLOAT_EQ(X(node), 100) << how;
        EXPECT_EQ(completes, c.completes) << how;
        EXPECT_EQ(kills, 1) << how;
    }
}

TEST_F(TweenTest, KillWithoutCompletingHoldsTheCurrentValue) {
    Node* node = NewNode();
    int completes = 0;
    Tween t = Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Frames(1, 0.25f);
    t.Kill();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(X(node), 25);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, AxisTweensMoveOnlyTheirAxis) {
    struct Case {
        const char* name;
        Tween (*make)(Node*, float, float);
        Vec3 expected;  // local position, under a parent standing at (10, 20)
    };
    // World targets lose the parent's offset: MoveX to 100 gives local x 100 - 10 = 90, MoveY
    // gives 100 - 20 = 80. The local variants land on 100 itself, and Rotate leaves the position
    // alone.
    const Case cases[] = {
        {"MoveX", Tweens::MoveX, {90, 2, 3}},      {"MoveY", Tweens::MoveY, {1, 80, 3}},
        {"LocalMoveX", Tweens::LocalMoveX, {100, 2, 3}}, {"LocalMoveY", Tweens::LocalMoveY, {1, 100, 3}},
        {"Rotate", Tweens::Rotate, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Node* parent = NewNode("Parent");
        parent->SetLocalPosition({10, 20, 0});
        Node* node = Node::Create("Child", parent);
        node->SetLocalPosition({1, 2, 3});
        c.make(node, 100, 0.5f).SetEase(Ease::Linear);
        Frames(30, 1.0f / 60);
        EXPECT_NEAR(node->LocalPosition().x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(node->LocalPosition().y, c.expected.y, 1e-3) << c.name;
        EXPECT_NEAR(node->LocalPosition().z, c.expected.z, 1e-3) << c.name;
        const float turned = std::string(c.name) == "Rotate" ? 100.0f : 0.0f;
        EXPECT_NEAR(node->LocalEulerAngles().z, turned, 1e-3) << c.name;
    }
}

}  // namespace
