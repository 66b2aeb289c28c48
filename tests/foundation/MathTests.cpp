/*
 * Pins down the numeric helpers of Vosk::Math with values worked out by hand: smoothing curves,
 * bounded steps, the random generator and the float remainder. The generator keeps its state in
 * the global g_seed, so tests set it before drawing. SeedBefore runs the recurrence backwards to
 * force a chosen state, which lets the extreme draws be tested without searching for them.
 */
#include "foundation/Math.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{
using Vosk::Math;

// The generator's multiplier has an inverse modulo 2^32, so a test can pick the state before a draw.
std::uint32_t SeedBefore(std::uint32_t next)
{
    const std::uint32_t a = 1103515245u;
    // An odd number is its own inverse modulo 8, so the start has 3 correct bits. The steps give
    // 6, 12, 24 and 48, more than the 32 needed.
    std::uint32_t inverse = a; // Newton's iteration doubles the correct low bits each step
    for (int i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
    // Undoes next = seed * a + 12345; unsigned wraparound does the modulo.
    return (next - 12345u) * inverse;
}

TEST(VoskMath, SmoothStepsClampAndMeetTheirEnds)
{
    struct Case
    {
        float t, smooth, fast;
    };
    // At 0.25, 6t^5 - 15t^4 + 10t^3 gives 0.103515625 and 3t^2 - 2t^3 gives 0.15625. Inputs
    // outside 0 to 1 are clamped.
    const Case cases[] = {{-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.25f, 0.103515625f, 0.15625f},
                          {0.5f, 0.5f, 0.5f},  {1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f}};
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(Math::SmoothStep(c.t), c.smooth) << c.t;
        EXPECT_FLOAT_EQ(Math::SmoothStepFast(c.t), c.fast) << c.t;
        EXPECT_FLOAT_EQ(Math::SmoothIn(c.t), c.smooth) << c.t;
        // SmoothOut is the mirror image: SmoothOut(0.75) equals SmoothIn(0.25).
        EXPECT_FLOAT_EQ(Math::SmoothOut(1.0f - c.t), c.smooth) << c.t;
    }
}

TEST(VoskMath, SmoothInOutFactorFadesInHoldsAndFadesOut)
{
    // In from 1 over 2 s, out from 5 over 2 s.
    struct Case
    {
        float time, factor;
    };
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.5f}, {3.0f, 1.0f}, {4.0f, 1.0f},
                          {5.0f, 1.0f}, {6.0f, 0.5f}, {7.0f, 0.0f}, {9.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Math::SmoothInOutFactor(c.time, 1, 2, 5, 2), c.factor) << c.time;
}

TEST(VoskMath, StepsAreBoundedByTheMaximumStep)
{
    // The result is the signed change, not the new value: 3 - 10 is -7, cut to -2.
    EXPECT_FLOAT_EQ(Math::StepToDesiredValue(10, 3, 2), -2.0f);
    EXPECT_FLOAT_EQ(Math::StepToDesiredValue(10, 11, 2), 1.0f);
    EXPECT_FLOAT_EQ(Math::StepToDesiredValue(10, 13, 2), 2.0f);

    const engine::Vector3 far = Math::StepToDesiredVector3({1, 1, 1}, {1, 1, 11}, 2.5f);
    EXPECT_EQ(far, engine::Vector3(0, 0, 2.5f));
    // The distance is 5, below the limit of 10, so the whole way is returned and nothing
    // overshoots.
    const engine::Vector3 near = Math::StepToDesiredVector3({0, 0, 0}, {0, 3, 4}, 10.0f);
    EXPECT_EQ(near, engine::Vector3(0, 3, 4));
    // Equal points have no direction to scale, and the step must be zero and not a division by
    // zero.
    EXPECT_EQ(Math::StepToDesiredVector3({2, 2, 2}, {2, 2, 2}, 1.0f), engine::Vector3::zero());

    const engine::Color step = Math::StepToDesiredColor({0, 0, 0, 0}, {1, 1, 1, 1}, 1.0f); // length 2
    // The limit applies to the length over all four channels: each difference of 1 is scaled by
    // 1/2.
    EXPECT_FLOAT_EQ(step.r, 0.5f);
    EXPECT_FLOAT_EQ(step.a, 0.5f);
    const engine::Color whole = Math::StepToDesiredColor({0.5f, 0, 0, 1}, {0.25f, 0, 0, 1}, 1.0f);
    EXPECT_FLOAT_EQ(whole.r, -0.25f);
    EXPECT_EQ(Math::StepToDesiredColor({1, 1, 1, 1}, {1, 1, 1, 1}, 1.0f), engine::Color(0, 0, 0, 0));
}

TEST(VoskMath, GeneratorFollowsItsRecurrence)
{
    Math::g_seed = 0;
    EXPECT_EQ(Math::RandomGet(), 0u);
    EXPECT_EQ(Math::g_seed, 12345u);
    // A draw is the upper 16 bits of the new state: 3554416254 / 65536 is 54236 and a remainder.
    // The first draw is 0 because 12345 is below 65536.
    EXPECT_EQ(Math::RandomGet(), 54236u);
    EXPECT_EQ(Math::g_seed, 3554416254u);

    Math::g_seed = 0;
    EXPECT_EQ(Math::RandomGetDword(), 0u + (54236u << 16)); // the first draw is the low half
}

TEST(VoskMath, DrawOfTheLargestValueStaysInRange)
{
    // The next state has 65535 in its upper half, the largest draw, where a scaling slip would
    // return 10.
    Math::g_seed = SeedBefore(0xFFFF0000u);
    EXPECT_EQ(Math::RandomGetIntInRange(0, 9), 9);
    Math::g_seed = SeedBefore(0xFFFF0000u);
    const float top = Math::RandomGetFloat();
    EXPECT_FLOAT_EQ(top, 1.0f);
    EXPECT_LE(top, 1.0f);
    Math::g_seed = SeedBefore(0x00000000u);
    EXPECT_EQ(Math::RandomGetIntInRange(-3, 3), -3);
    Math::g_seed = SeedBefore(0x00000000u);
    EXPECT_EQ(Math::RandomGetFloat(), 0.0f);

    Math::g_seed = 12345;
    for (int i = 0; i < 20000; ++i)
    {
        const int v = Math::RandomGetIntInRange(0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        const float f = Math::RandomGetFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(VoskMath, FloatModKeepsTheSignOfTheDividend)
{
    EXPECT_FLOAT_EQ(Math::FloatMod(7.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Math::FloatMod(-7.5f, 2.0f), -1.5f);
    EXPECT_FLOAT_EQ(Math::FloatMod(7.5f, -2.0f), 1.5f);
}
} // namespace
