/*
 * Checks the easing curves as plain functions of time, with no tween running. Loops over the whole
 * enum test what the curves share, which is their end points and their names, while a table of
 * points worked out from the formulas tells the shapes apart. The remaining tests cover the
 * optional shape arguments and times outside 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Ease;
using engine::EvaluateEase;

namespace
{
// Relies on InOutBounce being the last value and on the values running from 0 without gaps. An
// ease added after it would be left out of the loops below.
constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;
}

TEST(Ease, EveryEaseRunsFromZeroToOne)
{
    for (int i = 0; i < EASE_COUNT; ++i)
    {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f) << engine::EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f) << engine::EaseName(ease);
    }
}

TEST(Ease, KnownPointsOfPennersCurves)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    // The InOut values follow from the In and Out curves at double speed and half height.
    // InOutQuint at 0.25 is half of InQuint at 0.5: 0.03125 / 2 = 0.015625. In the second half,
    // InOutBounce at 0.75 is 0.5 + 0.765625 / 2 = 0.8828125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, 0.5f * (1.0f - std::sqrt(0.75f))},
        // Back with the overshoot 1.70158: about 10 % beyond the ends.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.4199f, -0.1f},
        {Ease::OutBack, 0.5801f, 1.1f},
        {Ease::InOutBack, 0.5f, 0.5f},
        // Elastic with amplitude 1 and period 0.3: through 1 at t = 0.075, 1.25 at 0.1.
        {Ease::OutElastic, 0.075f, 1.0f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
        {Ease::InElastic, 0.925f, 0.0f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        // Bounce: lands at 1/2.75 and 2/2.75, halfway up between.
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 2.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-4f) << engine::EaseName(c.ease) << " at " << c.t;
    }
}

// The third argument is the overshoot for Back but the amplitude for Elastic; the fourth is the
// period. At amplitude 1 the curve first reaches 1 after a quarter of the period, so 0.4 gives
// 0.1.
TEST(Ease, OvershootAndPeriodCanBeSet)
{
    // OutBack at 0.5 with overshoot s is 1 + (s - 1) / 8: 1.25 for s = 3.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 3.0f), 1.25f, 1e-5f);
    // A longer period: OutElastic with period 0.4 first reaches 1 at t = 0.1.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.1f, 0.0f, 0.4f), 1.0f, 1e-5f);
    // Amplitude 2 swings further than the default.
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.12f, 2.0f), EvaluateEase(Ease::OutElastic, 0.12f));
}

TEST(Ease, TimeOutsideTheLoopIsClamped)
{
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, -1.0f), 0.0f);
    // Without the clamp, InBack at 2 would be 4 * (2.70158 * 2 - 1.70158), about 14.8.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InBack, 2.0f), 1.0f);
}

TEST(Ease, NamesRoundTrip)
{
    for (int i = 0; i < EASE_COUNT; ++i)
    {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::ParseEase(engine::EaseName(ease)), ease);
    }
    EXPECT_EQ(engine::EaseName(Ease::InOutSine), "InOutSine");
    // Names are case-sensitive, and an unknown name gives no value instead of falling back to some
    // default ease.
    EXPECT_FALSE(engine::ParseEase("outquad").has_value());
    EXPECT_FALSE(engine::ParseEase("").has_value());
}
