/*
 * Checks the particle simulation and the trail path without a scene or renderer, with time
 * supplied by the tests. ParticleSimulation advances by the step given to Simulate, while
 * TrailPath takes absolute times and drops points that have grown too old. Settings and emitter
 * pose are set before Play, since a burst is emitted there and then.
 */
#include "engine/render/ParticleSimulation.h"
#include "engine/render/TrailPath.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Runs whole steps until the sum reaches seconds, so it can overshoot by about one step; the tests
// leave room for that.
void Simulate(ParticleSimulation& sim, float seconds, float step = 1.0f / 60.0f)
{
    for (float t = 0; t < seconds; t += step) sim.Simulate(step);
}
} // namespace

TEST(ParticleSimulation, BurstLivesItsLifetimeAndThenIsGone)
{
    ParticleSimulation sim;
    sim.settings.burstCount = 30;
    // At 0.35 s the shortest life, 0.4 s, is not over; at 0.65 s the longest, 0.6 s, is.
    sim.settings.startLifetime = {0.4f, 0.6f};
    sim.Play();
    EXPECT_EQ(sim.particleCount(), 30u);
    Simulate(sim, 0.35f);
    EXPECT_EQ(sim.particleCount(), 30u);
    Simulate(sim, 0.3f);
    EXPECT_EQ(sim.particleCount(), 0u);
    // A one-shot effect ends after its duration and is no longer alive.
    Simulate(sim, 0.5f);
    // The duration keeps its default here, so this relies on it being over after about 1.15 s.
    EXPECT_FALSE(sim.isPlaying());
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulation, GravityColourAndSizeChangeOverLife)
{
    ParticleSimulation sim;
    sim.settings.burstCount = 1;
    // Without a starting speed, gravity alone makes up the velocity.
    sim.settings.startSpeed = 0.0f;
    sim.settings.startLifetime = 1.0f;
    sim.settings.startColor = Color::red();
    sim.settings.colorOverLifetime = Gradient(Color::white(), Color::white().WithAlpha(0.0f));
    sim.settings.sizeOverLifetimeStart = 1.0f;
    sim.settings.sizeOverLifetimeEnd = 0.0f;
    sim.settings.startSize = 2.0f;
    sim.SetEmitterPose({0, 5, 0}, Quaternion::identity());
    sim.Play();
    // Half of the 1 s life: alpha falls from 1 to 0.5, size is 2 x 0.5 = 1, and red stays 1
    // because the gradient's white leaves it unchanged.
    sim.Simulate(0.5f);
    const auto& p = sim.particles().front();
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
    EXPECT_LT(p.position.y, 5.0f);
    EXPECT_NEAR(sim.ColorOf(p).a, 0.5f, 1e-4f);
    EXPECT_NEAR(sim.ColorOf(p).r, 1.0f, 1e-4f);
    EXPECT_NEAR(sim.SizeOf(p), 1.0f, 1e-4f);
}

TEST(ParticleSimulation, RateLoopingStopAndCap)
{
    ParticleSimulation sim;
    sim.settings.burstCount = 0;
    sim.settings.rateOverTime = 100.0f;
    // Longer than the whole test, so a change in the count cannot come from particles dying.
    sim.settings.startLifetime = 10.0f;
    sim.settings.duration = 0.5f;
    sim.settings.looping = true;
    sim.settings.maxParticles = 120;
    sim.Play();
    Simulate(sim, 0.5f, 0.01f);
    // 100 a second for 0.5 s gives 50; the tolerance absorbs rounding of the steps.
    EXPECT_NEAR(static_cast<double>(sim.particleCount()), 50.0, 2.0);
    Simulate(sim, 1.0f, 0.01f);
    // Looping carries emission past the 0.5 s duration. Uncapped there would be about 150, so the
    // limit of 120 is what holds.
    EXPECT_EQ(sim.particleCount(), 120u);
    EXPECT_TRUE(sim.isPlaying());
    sim.Stop();
    Simulate(sim, 0.2f);
    EXPECT_EQ(sim.particleCount(), 120u); // particles alive go on
    sim.Stop(true);
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulation, ConeKeepsDirectionsAroundTheEmitterUpAxis)
{
    ParticleSimulation sim;
    sim.settings.coneAngle = 10.0f;
    sim.settings.burstCount = 50;
    sim.settings.startSpeed = 1.0f;
    sim.SetEmitterPose({}, Quaternion::Euler(90, 0, 0)); // up turned to +z
    sim.Play();
    // At speed 1, velocity.z is the cosine of the angle to the axis; half a degree of slack covers
    // rounding. No step has run, so gravity has not bent the directions.
    for (const auto& p : sim.particles()) EXPECT_GT(p.velocity.z, std::cos(10.5f * Mathf::Deg2Rad));
}

TEST(TrailPath, PointsFadeAfterTheirTimeAndTheHeadFollows)
{
    TrailPath trail;
    trail.time = 0.3f;
    trail.minVertexDistance = 0.5f;
    trail.startWidth = 1.0f;
    trail.endWidth = 0.0f;
    double now = 0.0;
    // Moves of 1 exceed the minimum distance of 0.5, so every update lays a point.
    for (int i = 0; i < 10; ++i, now += 0.1) trail.Update({0, 0, static_cast<float>(i)}, now);
    // Points older than 0.3 s are gone: those laid at 0.6, 0.7, 0.8 and 0.9 s remain.
    EXPECT_EQ(trail.positionCount(), 4u);
    std::vector<StripPoint> strip;
    // The loop leaves now one step past the last update, so this goes back to 0.9 s.
    trail.BuildStrip(now - 0.1, strip);
    ASSERT_EQ(strip.size(), 4u);
    // The strip runs from the head, new and at full width, to the tail, whose age of about 0.3 s
    // has narrowed it to endWidth.
    EXPECT_EQ(strip.front().position.z, 9.0f);
    EXPECT_FLOAT_EQ(strip.front().width, 1.0f);
    EXPECT_NEAR(strip.back().width, 0.0f, 1e-3f);
}

TEST(TrailPath, SmallMovesDragTheHeadInsteadOfLayingPoints)
{
    TrailPath trail;
    trail.time = 10.0f;
    trail.minVertexDistance = 0.5f;
    trail.Update({0, 0, 0}, 0.0);
    trail.Update({0, 0, 1}, 0.1);
    // The head at 1 is far enough from 0 to stay; then the new head at 1.1 is dragged to 1.4.
    for (int i = 1; i <= 4; ++i) trail.Update({0, 0, 1.0f + 0.1f * static_cast<float>(i)}, 0.1 + 0.01 * i);
    // The points are 0, 1 and the head. At 1.4 the head is 0.4 past the point at 1, under the
    // minimum of 0.5, so it still moves instead of adding a fourth.
    EXPECT_EQ(trail.positionCount(), 3u);
    std::vector<StripPoint> strip;
    trail.BuildStrip(0.2, strip);
    EXPECT_NEAR(strip.front().position.z, 1.4f, 1e-5f);
    trail.emitting = false;
    // Far enough to lay a point if emitting were on; the old points stay, being well under 10 s
    // old.
    trail.Update({0, 0, 5}, 0.3);
    EXPECT_EQ(trail.positionCount(), 3u);
}
