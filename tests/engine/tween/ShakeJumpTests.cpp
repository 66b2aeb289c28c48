/*
 * Tests shake and jump tweens by stepping time by hand and reading back the vector they move. Both
 * helpers hand the tween a getter and a setter on the fixture's one position, so the start is
 * whatever that position holds when the tween first reads it. A test therefore sets the position
 * first, then starts the tween, then steps and compares.
 */
#include "TweenFixture.h"

#include <algorithm>
#include <cmath>

using engine::Ease;
using engine::Tweens;
using engine::Vector3;
using tween_test::ExpectNear;

namespace
{
class ShakeJumpTest : public tween_test::TweenFixture
{
protected:
    Vector3 m_position{3, 2, 40};

    engine::Tween ShakePosition(float duration, const Vector3& strength, bool fadeOut = true)
    {
        return Tweens::Shake([this] { return m_position; }, [this](const Vector3& v) { m_position = v; }, duration,
                             strength, 10, 90.0f, false, fadeOut);
    }
    engine::Tween JumpTo(const Vector3& end, float power, int jumps, float duration)
    {
        return Tweens::Jump([this] { return m_position; }, [this](const Vector3& v) { m_position = v; }, end, power,
                            jumps, duration);
    }
};
} // namespace

TEST_F(ShakeJumpTest, VerticalShakeStaysOnItsAxisFadesAndEndsAtTheStart)
{
    const Vector3 start = m_position;
    bool done = false;
    ShakePosition(6.0f, {0, 1, 0}).OnComplete([&] { done = true; });
    float earlyPeak = 0.0f;
    float latePeak = 0.0f;
    int signChanges = 0;
    float lastOffset = 0.0f;
    for (int frame = 0; frame < 360; ++frame)
    {
        Step(1.0f / 60.0f);
        const float offset = m_position.y - start.y;
        EXPECT_FLOAT_EQ(m_position.x, start.x);
        EXPECT_FLOAT_EQ(m_position.z, start.z);
        // The strength on y is 1, so no offset may pass it; the extra 1e-5 only absorbs rounding.
        EXPECT_LE(std::fabs(offset), 1.0f + 1e-5f);
        // Frames 0 to 59 are the first of the six seconds, frames 300 to 359 the last.
        if (frame < 60) earlyPeak = std::max(earlyPeak, std::fabs(offset));
        if (frame >= 300) latePeak = std::max(latePeak, std::fabs(offset));
        // A negative product means the offset crossed zero. Zero offsets are not remembered, or a
        // frame exactly at the start would hide a crossing.
        if (offset * lastOffset < 0.0f) ++signChanges;
        if (offset != 0.0f) lastOffset = offset;
    }
    EXPECT_TRUE(done);
    ExpectNear(m_position, start);
    EXPECT_GT(earlyPeak, 0.3f);
    EXPECT_LT(latePeak, earlyPeak * 0.4f); // fading out
    EXPECT_GT(signChanges, 20);            // about ten shakes a second, up and down
}

TEST_F(ShakeJumpTest, ShakeWithoutFadeKeepsItsStrength)
{
    ShakePosition(1.0f, {2, 0, 0}, false);
    float latePeak = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        Step(1.0f / 60.0f);
        // Looks only at the last third of the second, where a fading shake would have grown weak.
        if (frame >= 40) latePeak = std::max(latePeak, std::fabs(m_position.x - 3.0f));
    }
    EXPECT_GT(latePeak, 0.5f);
    EXPECT_NEAR(m_position.x, 3.0f, 1e-5f);
}

TEST_F(ShakeJumpTest, JumpHopsToItsEndAndPeaksAtItsPower)
{
    // An enemy's model hopping back to its local origin: height 1, one jump, 0.5 s, default ease.
    bool done = false;
    m_position = {0, 0, 0.5f};
    JumpTo(Vector3::zero(), 1.0f, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Step(0.25f);
    // Linear at half time: z is halfway from 0.5 to 0, and the single hop is at its top, y = 1.
    ExpectNear(m_position, {0, 1, 0.25f});
    Step(0.25f);
    ExpectNear(m_position, Vector3::zero());
    EXPECT_TRUE(done);

    // Two hops land halfway; the default ease is OutQuad over the whole move.
    m_position = Vector3::zero();
    JumpTo({4, 2, 0}, 1.5f, 2, 1.0f);
    // OutQuad is 1 - (1 - t)², which gives 0.5 at t = 1 - √0.5, about 0.293. Between the two hops
    // the height is zero, so only the straight line to {4, 2, 0} counts.
    const float halfway = 1.0f - std::sqrt(0.5f); // OutQuad reaches 0.5 here
    Step(halfway);
    ExpectNear(m_position, {2, 1, 0}, 1e-3f);
    Step(1.0f);
    ExpectNear(m_position, {4, 2, 0});
}
