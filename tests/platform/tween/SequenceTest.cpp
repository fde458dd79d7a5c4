/*
 * Builds timelines out of tweens, intervals and callbacks and compares them with positions worked
 * out from the timeline. Two fixtures hold a ready-made sequence, one that plays straight through
 * and one that is kept and replayed both ways; the remaining tests build their own. The usual
 * pattern is a table of sample times: run as many frames as separate one sample from the next,
 * then compare values. Samples are mostly taken inside a step, where a wrong start, direction or
 * curve shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using tweentest::FakeGroup;
using tweentest::TweenTest;

namespace {

// Makes progress proportional to time, so expected values can be read straight off the timeline.
Tween Linear(Tween t) { return t.SetEase(Ease::Linear); }

// a and b together, an interval, a callback, c after its own delay; d and a callback inserted
// in between; then everything pushed back by one second.
class TimelineTest : public TweenTest {
protected:
    TimelineTest() {
        // Join starts with the step appended before it, while Append starts at the current end: 2
        // s of moves plus 0.5 s put the callback at 2.5 and the delayed scale at [2.75, 3.75].
        // Inserted steps use absolute times and do not move the end. The final prepend shifts
        // everything by 1, inserted steps too, so the whole lasts 4.75 s.
        seq = Tweens::NewSequence();
        seq.Append(Linear(Tweens::LocalMoveX(first, 10, 1)))                   // [1, 2] after the prepend
            .Join(Linear(Tweens::LocalMoveY(first, 20, 2)))                    // [1, 3]
            .AppendInterval(0.5f)                                              // 3.5
            .AppendCallback([this] { log.push_back("end " + std::to_string(seq.Elapsed())); })
            .Append(Linear(Tweens::Scale(first, 2, 1)).SetDelay(0.25f))       // [3.75, 4.75]
            .Insert(0.5f, Linear(Tweens::LocalMoveX(second, 5, 1)))           // [1.5, 2.5]
            .InsertCallback(1.25f, [this] { log.push_back("mid " + std::to_string(seq.Elapsed())); })
            .PrependInterval(1);
    }
    // Set up before the constructor body runs, which already needs both nodes as targets.
    Node* first = NewNode("First");
    Node* second = NewNode("Second");
    Sequence seq;
    std::vector<std::string> log;
};

TEST_F(TimelineTest, StepsRunAtTheirPlaces) {
    EXPECT_FLOAT_EQ(seq.Duration(), 4.75f);
    struct Sample {
        float at;
        float firstX, firstY, secondX, scale;
        std::size_t logged;
    };
    // At 2.25 the y move is 1.25 s into its 2 s, so 20 * 0.625 = 12.5; the second node is 0.75 s
    // into its 1 s, so 3.75; and the inserted callback has just fired. At 4.25 the scale is
    // halfway between 1 and 2, because its delay held it back until 3.75.
    const Sample samples[] = {
        {0.5f, 0, 0, 0, 1, 0},   {1.5f, 5, 5, 0, 1, 0},      {2.0f, 10, 10, 2.5f, 1, 0},
        {2.25f, 10, 12.5f, 3.75f, 1, 1}, {3.5f, 10, 20, 5, 1, 2}, {4.25f, 10, 20, 5, 1.5f, 2},
    };
    float now = 0;
    for (const Sample& s : samples) {
        Frames(static_cast<int>((s.at - now) / 0.25f + 0.5f), 0.25f);
        now = s.at;
        EXPECT_FLOAT_EQ(X(first), s.firstX) << s.at;
        EXPECT_FLOAT_EQ(first->LocalPosition().y, s.firstY) << s.at;
        EXPECT_FLOAT_EQ(X(second), s.secondX) << s.at;
        EXPECT_FLOAT_EQ(first->LocalScale().x, s.scale) << s.at;
        EXPECT_EQ(log.size(), s.logged) << s.at;
    }
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(first->LocalScale().x, 2);
    EXPECT_FALSE(seq.IsAlive());
    // Both callbacks lie exactly on a frame boundary, so the elapsed time they read equals their
    // place in the timeline.
    EXPECT_EQ(log, (std::vector<std::string>{"mid 2.250000", "end 3.500000"}));
}

// One long frame crosses every step: each still runs to its end, callbacks in timeline order.
TEST_F(TimelineTest, OneLongFrameRunsEveryStepToItsEnd) {
    Frames(1, 10);
    EXPECT_FLOAT_EQ(X(first), 10);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, 20);
    EXPECT_FLOAT_EQ(X(second), 5);
    EXPECT_FLOAT_EQ(first->LocalScale().x, 2);
    ASSERT_EQ(log.size(), 2u);
    // Only the labels are compared, since the time a callback reads depends on the frame it falls
    // in.
    EXPECT_EQ(log[0].substr(0, 3), "mid");
    EXPECT_EQ(log[1].substr(0, 3), "end");
}

// The panel pop-in: fade in 0.1 s; wait 0.1 s; scale to 1.1 and back to 1, 0.2 s each,
// out-cubic; kept alive and built paused.
class PopInTest : public TweenTest {
protected:
    PopInTest() {
        group->alpha = 0;
        popIn = Tweens::NewSequence();
        popIn.Append(Tweens::Fade(group, 1, 0.1f))
            .AppendInterval(0.1f)
            .Append(Tweens::Scale(panel, 1.1f, 0.2f).SetEase(Ease::OutCubic))
            .Append(Tweens::Scale(panel, 1, 0.2f).SetEase(Ease::OutCubic));
        popIn.SetAutoKill(false).SetPaused();
    }

    struct Sample {
        float at, alpha, scale;
    };
    // Mid-step samples, the same whichever way the sequence plays.
    static std::vector<Sample> Samples() {
        // Halfway, out-cubic has covered 0.875 of the way, so up is 0.0875. Growing from 1 gives
        // 1.0875 at 0.3 s; shrinking from 1.1 gives 1.0125 at 0.5 s.
        const float up = 0.1f * Evaluate(Ease::OutCubic, 0.5f);
        // The fade sets no ease, so it follows the default, out-quad: 0.75 at half time.
        return {{0.05f, Evaluate(Ease::OutQuad, 0.5f), 1},
                {0.15f, 1, 1},
                {0.3f, 1, 1 + up},
                {0.5f, 1, 1.1f - up}};
    }
    void ExpectAt(const Sample& s) {
        EXPECT_NEAR(popIn.Elapsed(), s.at, 1e-5f);
        EXPECT_NEAR(group->alpha, s.alpha, 1e-5f) << s.at;
        EXPECT_NEAR(panel->LocalScale().x, s.scale, 1e-5f) << s.at;
    }

    Node* panel = NewNode("Panel");
    // Must stay below panel, as members are initialised in the order of their declaration.
    FakeGroup* group = panel->AddComponent<FakeGroup>();
    Sequence popIn;
};

TEST_F(PopInTest, ShowsForwardsAndClosesBackwardsAgainAndAgain) {
    // Built paused, so half a second of frames must change nothing.
    Frames(10, 0.05f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(popIn.Duration(), 0.6f);

    // The second round starts from a sequence that has been played backwards to 0, which shows
    // that closing leaves it reusable.
    for (int round = 0; round < 2; ++round) {
        popIn.Rewind();
        popIn.Restart();
        float now = 0;
        for (const Sample& s : Samples()) {
            Frames(static_cast<int>((s.at - now) / 0.05f + 0.5f), 0.05f);
            now = s.at;
            ExpectAt(s);
        }
        // From 0.5 s this runs 0.3 s, past the end at 0.6 s. The sequence stops there but stays
        // alive, since automatic killing is off.
        Frames(6, 0.05f);
        EXPECT_TRUE(popIn.IsComplete());
        EXPECT_FALSE(popIn.IsPlaying());
        EXPECT_FLOAT_EQ(group->alpha, 1);
        EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);

        popIn.PlayBackwards();
        const std::vector<Sample> samples = Samples();
        // Elapsed time stopped at 0.6 and did not run on, so the first way back, to 0.5, is 2
        // frames; 4, 3 and 2 frames follow.
        now = popIn.Elapsed();
        for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
            Frames(static_cast<int>((now - it->at) / 0.05f + 0.5f), 0.05f);
            now = it->at;
            ExpectAt(*it);
        }
        Frames(4, 0.05f);
        EXPECT_EQ(popIn.Elapsed(), 0);
        EXPECT_FALSE(popIn.IsPlaying());
        EXPECT_FLOAT_EQ(group->alpha, 0);
        EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
        EXPECT_TRUE(popIn.IsAlive());
    }
}

// A frame longer than a step hands the rest to the next step, which starts from where the
// previous one ended.
TEST_F(PopInTest, LeftoverTimeFlowsIntoTheNextStep) {
    popIn.Restart();
    // The first three steps use 0.4 s; the remaining 0.05 s is a quarter of the last step.
    // Out-cubic gives 0.578 there, so the scale is about 1.042.
    Frames(1, 0.45f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_NEAR(panel->LocalScale().x, 1.1f - 0.1f * Evaluate(Ease::OutCubic, 0.25f), 1e-5f);
}

TEST_F(PopInTest, RestartWhileClosingStartsOverFromTheBeginning) {
    popIn.Restart();
    Frames(8, 0.05f);
    popIn.PlayBackwards();
    Frames(2, 0.05f);
    // Restarting must put the start values back at once, before a frame runs, and also turn the
    // direction forwards again; the sample after one frame checks the latter.
    popIn.Restart();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
    Frames(1, 0.05f);
    ExpectAt(Samples()[0]);
}

// A cloud piece: 0.4 s linear move to its open place, kept, paused, replayed on demand.
TEST_F(TweenTest, CloudPieceRestartsAndPlaysBackwardsOnDemand) {
    Node* piece = NewNode("Cloud");
    piece->SetLocalPosition({-100, 50, 0});
    Sequence cloud = Tweens::NewSequence();
    cloud.Append(Tweens::LocalMove(piece, Vec3{300, -200, 0}, 0.4f).SetEase(Ease::Linear));
    cloud.SetAutoKill(false).SetPaused();

    cloud.PlayBackwards();  // never played: nothing to take back
    Frames(10, 0.1f);
    EXPECT_EQ(piece->LocalPosition(), (Vec3{-100, 50, 0}));

    cloud.Restart();
    // Half of the 0.4 s, so x is midway between -100 and 300.
    Frames(2, 0.1f);
    EXPECT_NEAR(X(piece), 100, 1e-3f);
    Frames(3, 0.1f);
    EXPECT_EQ(piece->LocalPosition(), (Vec3{300, -200, 0}));

    cloud.PlayBackwards();
    // One frame back from the end at 0.4 s leaves 0.3 s, or three quarters of the way: -100 + 300
    // = 200. The surplus frame of the forward run must not count.
    Frames(1, 0.1f);
    EXPECT_NEAR(X(piece), 200, 1e-3f);
    Frames(4, 0.1f);
    EXPECT_EQ(piece->LocalPosition(), (Vec3{-100, 50, 0}));

    cloud.Restart();
    Frames(5, 0.1f);
    EXPECT_EQ(piece->LocalPosition(), (Vec3{300, -200, 0}));
    EXPECT_TRUE(cloud.IsAlive());
}

// Zero-length steps flip values at their instant, forwards and backwards.
TEST_F(TweenTest, InstantStepsFlickerAndRestartOnCompletion) {
    Node* node = NewNode();
    auto* a = node->AddComponent<FakeGroup>();
    auto* b = node->AddComponent<FakeGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    Sequence flicker = Tweens::NewSequence();
    // At 0 s a goes to 0 and b to 1, at 0.2 s they swap, and at 0.4 s they swap again and the
    // sequence completes. Each Join lets both values flip at the same instant.
    flicker.Append(Tweens::Fade(a, 0, 0)).Join(Tweens::Fade(b, 1, 0)).AppendInterval(0.2f);
    flicker.Append(Tweens::Fade(b, 0, 0)).Join(Tweens::Fade(a, 1, 0)).AppendInterval(0.2f);
    flicker.Append(Tweens::Fade(b, 1, 0)).Join(Tweens::Fade(a, 0, 0));
    int rounds = 0;
    // Automatic killing has to be off, or the sequence would be gone after completing and could
    // not be restarted from here.
    flicker.SetAutoKill(false).OnComplete([&] {
        ++rounds;
        flicker.Restart();
    });

    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(a->alpha, 0);
    EXPECT_FLOAT_EQ(b->alpha, 1);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(a->alpha, 1);
    EXPECT_FLOAT_EQ(b->alpha, 0);
    // Sums of 0.1 are not exact in floating point, so the end at 0.4 s may be reached one frame
    // later; the loop waits for completion instead of fixing a frame.
    for (int frame = 0; frame < 3 && rounds == 0; ++frame) Frames(1, 0.1f);
    EXPECT_EQ(rounds, 1);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(a->alpha, 0);
    EXPECT_FLOAT_EQ(b->alpha, 1);
    Frames(20, 0.1f);
    EXPECT_GE(rounds, 4);
    EXPECT_TRUE(flicker.IsPlaying());

    // Goes back to the values from before the first play, 0.5 each, and not to those left by the
    // last round.
    flicker.Rewind();
    EXPECT_FLOAT_EQ(a->alpha, 0.5f);
    EXPECT_FLOAT_EQ(b->alpha, 0.5f);
}

TEST_F(TweenTest, NestedSequenceInsideAYoyoLoop) {
    Node* node = NewNode();
    Sequence inner = Tweens::NewSequence();
    inner.Append(Linear(Tweens::LocalMoveX(node, 10, 1))).Append(Linear(Tweens::LocalMoveY(node, 10, 1)));
    Sequence outer = Tweens::NewSequence();
    // One pass lasts 3 s: a wait, x during [1, 2], y during [2, 3]. The yoyo pass mirrors it
    // around 3, so 3.5 must match 2.5, 4.5 match 1.5, and 5.5 fall into the wait with both back at
    // 0.
    outer.AppendInterval(1).Append(inner).SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(outer.Duration(false), 3);
    EXPECT_TRUE(inner.IsNested());

    struct Sample {
        float at, x, y;
    };
    float now = 0;
    for (const Sample s : {Sample{1.5f, 5, 0}, Sample{2.5f, 10, 5}, Sample{3.5f, 10, 5}, Sample{4.5f, 5, 0},
                           Sample{5.5f, 0, 0}}) {
        Frames(static_cast<int>((s.at - now) / 0.25f + 0.5f), 0.25f);
        now = s.at;
        EXPECT_FLOAT_EQ(X(node), s.x) << s.at;
        EXPECT_FLOAT_EQ(node->LocalPosition().y, s.y) << s.at;
    }
    Frames(4, 0.25f);
    EXPECT_FALSE(outer.IsAlive());
}

// A rotation by -360 looped incrementally as a sequence, that restarts itself when it completes.
TEST_F(TweenTest, IncrementalSequenceLoopsAddUpAndRestartItself) {
    Node* node = NewNode();
    Sequence spin = Tweens::NewSequence();
    spin.Append(Tweens::RotateBy(node, -360, 1).SetEase(Ease::Linear));
    int completes = 0;
    spin.SetLoops(3, LoopType::Incremental).SetAutoKill(false).OnComplete([&] {
        ++completes;
        spin.Restart();
    });
    Frames(10, 0.25f);
    // After 2.5 s the loops have added up to 2.5 * -360 = -900; starting each loop from 0 would
    // show -180.
    EXPECT_FLOAT_EQ(node->LocalEulerAngles().z, -900);
    Frames(2, 0.25f);
    EXPECT_EQ(completes, 1);
    // The third loop ends at 3 s and the callback restarts at once, which drops the accumulated
    // turns. The next frame adds a quarter turn from 0.
    EXPECT_FLOAT_EQ(node->LocalEulerAngles().z, 0);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->LocalEulerAngles().z, -90);
}

TEST_F(TweenTest, CallbacksFireAtTheirInstantEachLoop) {
    std::vector<float> fired;
    Sequence seq = Tweens::NewSequence();
    seq.InsertCallback(0, [&] { fired.push_back(seq.Elapsed()); })
        .AppendInterval(1)
        .InsertCallback(0.5f, [&] { fired.push_back(seq.Elapsed()); })
        .SetLoops(2);
    Frames(10, 0.25f);
    // A callback reads the time its frame reached, not its own instant, so the one placed at 0
    // reports 0.25. The second loop's copy lies at 1.0, where the first loop ends, and fires only
    // once time has entered that loop, at 1.25.
    EXPECT_EQ(fired, (std::vector<float>{0.25f, 0.5f, 1.25f, 1.5f}));
}

}  // namespace
