#pragma once

#include "engine/tween/Tweens.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>

namespace tween_test
{

/// Starts and ends every test with no tween alive, and drives time by hand.
class TweenFixture : public ::testing::Test
{
protected:
    void SetUp() override { Clear(); }

    static void Clear()
    {
        engine::Tweens::KillAll();
        engine::Tweens::Update(0.0f, 0.0f);
        engine::Tweens::SetRandomSeed(7);
    }

    /// `seconds` of game time in `frames` equal frames, scaled and unscaled alike.
    static void Step(float seconds, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) engine::Tweens::Update(seconds / frames, seconds / frames);
    }

    /// A tween of a plain float.
    static engine::Tween FloatTo(float& value, float end, float duration)
    {
        return engine::Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                         duration)
            .SetTarget(&value);
    }

    static engine::Tween Vector3To(engine::Vector3& value, const engine::Vector3& end, float duration)
    {
        return engine::Tweens::To<engine::Vector3>([&value] { return value; },
                                                   [&value](const engine::Vector3& v) { value = v; }, end, duration)
            .SetTarget(&value);
    }

    ProcessStateGuard m_state; // no tween outlives the test
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace tween_test
