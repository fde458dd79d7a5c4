/*
 * Pins down when a tween or sequence dies and what its handles do afterwards: destroyed targets,
 * kills from inside callbacks, reused slots, refused builds and lookups by target or id. The tests
 * hold handles by value and ask them after the tween is gone, since a dead handle must answer
 * harmlessly. Frames moves time, so anything seen before the next Frames call happened inside the
 * call itself.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace engine;
using tweentest::FakeGroup;
using tweentest::TweenTest;

namespace {

// A destroyed target ends its tweens quietly: no onUpdate, onComplete or onKill, and the
// getter and setter are never called again. Paused tweens go too.
TEST_F(TweenTest, DeadTargetEndsItsTweensWithoutAnyCallback) {
    Node* node = NewNode();
    int calls = 0;
    auto touch = [&calls, node] {
        ++calls;
        node->SetName("touched");  // would read freed memory once the node is gone
    };
    Tween playing = Tweens::LocalMoveX(node, 100, 1).OnUpdate(touch).OnComplete(touch).OnKill(touch);
    Tween paused = Tweens::Scale(node, 2, 1).SetPaused().OnKill(touch);
    Frames(1, 0.25f);
    // The update callback has already run in the first frame, so the count is compared with this
    // snapshot and not with 0.
    const int before = calls;

    Object::DestroyImmediate(node);
    // These 2.5 s outlast the 1 s tween, so a surviving one would have completed and called back.
    Frames(10, 0.25f);
    EXPECT_FALSE(playing.IsAlive());
    EXPECT_FALSE(paused.IsAlive());
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, ControllingATweenWhoseTargetJustDiedEndsItQuietly) {
    Node* node = NewNode();
    int calls = 0;
    Tween t = Tweens::LocalMoveX(node, 100, 1).SetAutoKill(false).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Frames(1, 0.25f);
    Object::DestroyImmediate(node);
    // No frame has run since the node died, so these calls must notice the dead target themselves;
    // completing would otherwise write to the node and call back.
    t.Complete();
    t.Restart();
    EXPECT_FALSE(t.IsAlive());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, SequenceOutlivesSomeTargetsButNotAll) {
    Node* a = NewNode("A");
    Node* b = NewNode("B");
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveX(a, 100, 1).SetEase(Ease::Linear)).Join(Tweens::LocalMoveX(b, 100, 1).SetEase(Ease::Linear));
    Frames(1, 0.25f);
    // Takes effect at the end of the coming frame. Afterwards the sequence goes on for b alone,
    // which stands at 50 after 0.5 s of 1 s.
    Object::Destroy(a);
    Frames(1, 0.25f);
    EXPECT_TRUE(seq.IsAlive());
    EXPECT_FLOAT_EQ(X(b), 50);
    Object::Destroy(b);  // at the end of the next frame
    Frames(2, 0.25f);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_EQ(Tweens::LiveCount(), 0u);

    Node* owner = NewNode("Owner");
    Node* moved = NewNode("Moved");
    Sequence owned = Tweens::NewSequence();
    owned.Append(Tweens::LocalMoveX(moved, 100, 1));
    // An explicit target decides the sequence's life: it ends with its owner although the node it
    // moves is still there, and before it has moved that node.
    owned.SetTarget(owner);
    Object::DestroyImmediate(owner);
    Frames(1, 0.25f);
    EXPECT_FALSE(owned.IsAlive());
    EXPECT_EQ(X(moved), 0);
}

// In one completion callback: kill itself, kill a tween that has not stepped yet this frame,
// and start a new one, which first moves on the next frame.
TEST_F(TweenTest, CompletionCallbackMayKillAndCreateTweens) {
    Node* a = NewNode("A");
    Node* b = NewNode("B");
    Node* c = NewNode("C");
    int kills = 0;
    // Declared ahead of the callback, which captures the handles by reference and reads them only
    // when it runs, after they have been assigned.
    Tween first;
    Tween later = Tweens::LocalMoveX(b, 100, 1).SetEase(Ease::Linear);
    Tween created;
    first = Tweens::LocalMoveX(a, 100, 0.25f)
                .OnComplete([&] {
                    first.Kill();
                    later.Kill();
                    created = Tweens::LocalMoveX(c, 100, 1).SetEase(Ease::Linear);
                })
                .OnKill([&] { ++kills; });
    // Paused, so it has not moved when the callback of first kills it.
    later.Pause();
    Frames(1, 0.25f);
    later.Play();  // already dead: does nothing
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(later.IsAlive());
    // Killing itself during completion and the automatic kill that follows a completion must add
    // up to one onKill call.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(X(c), 0);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(c), 25);
}

TEST_F(TweenTest, SequenceKilledByItsOwnCallbackStopsThere) {
    Node* node = NewNode();
    int kills = 0;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveX(node, 10, 0.25f))
        .AppendCallback([&] { seq.Kill(); })
        .Append(Tweens::LocalMoveY(node, 10, 0.25f).OnKill([&] { ++kills; }));
    // One frame of 5 s would cover both moves. The callback between them kills the sequence at
    // 0.25 s, so x has arrived and y never starts.
    Frames(1, 5);
    EXPECT_FLOAT_EQ(X(node), 10);
    EXPECT_EQ(node->LocalPosition().y, 0);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_EQ(kills, 1);  // tweens inside a killed sequence die with it
}

TEST_F(TweenTest, StaleHandleStaysDeadWhenItsSlotIsReused) {
    Node* node = NewNode();
    Tween old = Tweens::LocalMoveX(node, 100, 1);
    old.Kill();
    Tween fresh = Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear);
    // The slot is the same, so the handle must tell the tweens apart by more than that. If old
    // still worked, its pause would leave x at 0 and its completion would put it at 100, not 25.
    EXPECT_EQ(old.Id().slot, fresh.Id().slot);
    EXPECT_FALSE(old.IsAlive());
    old.Pause();
    old.Complete();
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(X(node), 25);
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Duration(), 0);
    EXPECT_FALSE(Tween{}.IsAlive());
}

TEST_F(TweenTest, MissingTargetsAndBadBuildsGiveNothingToAnimate) {
    Node* node = NewNode();
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1).IsAlive());
    EXPECT_FALSE(Tweens::Fade(static_cast<FakeGroup*>(nullptr), 1, 1).IsAlive());
    EXPECT_FALSE(Tweens::To<float>(node, nullptr, [](float) {}, 1.0f, 1).IsAlive());

    Tween started = Tweens::LocalMoveY(node, 5, 1);
    Frames(1, 0.25f);
    Sequence seq = Tweens::NewSequence();
    // All three are refused and add no time: an empty handle, a tween that has already run a
    // frame, and the sequence itself, which would contain itself without end.
    seq.Append(Tween{}).Append(started).Append(seq);
    EXPECT_EQ(seq.Duration(), 0);
    EXPECT_FALSE(started.IsNested());

    Tween placed = Tweens::LocalMoveX(node, 10, 1).SetEase(Ease::Linear);
    seq.Append(placed);
    Sequence other = Tweens::NewSequence();
    // A tween belongs to one sequence at most, so the second one stays empty.
    other.Append(placed);
    EXPECT_EQ(other.Duration(), 0);

    placed.Pause();  // refused: the sequence controls it
    Frames(1, 0.25f);
    // A quarter of the way from 0 to 10; had the pause worked, x would still be 0.
    EXPECT_FLOAT_EQ(X(node), 2.5f);
    seq.Append(Tweens::LocalMoveX(node, 0, 1));  // refused: the sequence has started
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
}

TEST_F(TweenTest, FindByTargetOrIdToRewindOrKill) {
    Node* node = NewNode();
    Node* other = NewNode("Other");
    Tween plain = Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear).SetId("warn");
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(node, 2, 1)).Join(Tweens::Scale(other, 2, 1));
    Tween unrelated = Tweens::LocalMoveX(other, 100, 1).SetId("warn");
    Frames(2, 0.25f);

    // The sequence counts once, through its step on this node, next to the plain tween. Its inner
    // tweens are not listed on their own.
    EXPECT_EQ(Tweens::Of(node).size(), 2u);
    EXPECT_TRUE(Tweens::IsTweening(node));
    // Rewinding returns how many were found, puts the start values back and stops them, so the
    // node no longer counts as tweening although both are alive.
    EXPECT_EQ(Tweens::Rewind(node), 2);
    EXPECT_EQ(X(node), 0);
    EXPECT_EQ(node->LocalScale(), Vec3::One());
    EXPECT_FALSE(Tweens::IsTweening(node));
    EXPECT_TRUE(unrelated.IsPlaying());

    EXPECT_EQ(Tweens::WithId("warn").size(), 2u);
    EXPECT_EQ(Tweens::Kill("warn"), 2);
    EXPECT_FALSE(plain.IsAlive());
    // Only the sequence is left for this node. The flag completes it before the kill, which also
    // brings the other node to its final scale of 2.
    EXPECT_EQ(Tweens::Kill(node, true), 1);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_FLOAT_EQ(other->LocalScale().x, 2);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, InstallingTwiceUpdatesOnce) {
    Tweens::Install(app);
    Node* node = NewNode();
    Tween t = Tweens::LocalMoveX(node, 100, 1);
    Frames(1, 0.25f);
    // A second update per frame would give 0.5.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
}

}  // namespace
