/*
 * Checks the easing curves twice over: directly, by evaluating them at chosen times, and through a
 * real tween that must follow the same table frame by frame. A curve that passes the first and
 * fails the second points to the tween's timing, not to the formula.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"
#include "TweenFixture.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

// Time and result are both fractions of the whole: InOutQuad at 0.75 gives 1 - 2 * 0.25 * 0.25 =
// 0.875. Results may leave the range 0 to 1, as the back and elastic curves do.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the curves' formulas.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.292893f},    {Ease::OutSine, 0.5f, 0.707107f},
    {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.133975f},   {Ease::OutCirc, 0.5f, 0.866025f},
    {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
};

TEST(EaseTest, CurvesAtSampleTimes) {
    for (const EaseCase& c : kCases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
    // Relies on the enum counting up from 0 without gaps and on InOutBounce being last; a curve
    // added after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6f) << i;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6f) << i;
        EXPECT_EQ(Evaluate(ease, -3), Evaluate(ease, 0)) << i;
        EXPECT_EQ(Evaluate(ease, 7), Evaluate(ease, 1)) << i;
    }
}

// A tween samples its curve at elapsed / duration.
TEST_F(TweenTest, MoveFollowsItsEaseFrameByFrame) {
    for (const EaseCase& c : kCases) {
        Node* node = NewNode();
        Tweens::LocalMoveX(node, 100, 2).SetEase(c.ease).SetAutoKill(false);
        // The tween lasts 2 s, so t = 0.9 means 1.8 s, or 36 frames of 0.05 s. The 0.5 rounds to
        // the nearest frame.
        const int frames = static_cast<int>(c.t * 2 / 0.05f + 0.5f);
        Frames(frames, 0.05f);
        // The distance of 100 enlarges the table's rounding error a hundredfold, hence a wider
        // tolerance than above.
        EXPECT_NEAR(X(node), 100 * c.expected, 2e-3f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
        Tweens::Kill(node);
        Object::DestroyImmediate(node);
    }
}

}  // namespace
