/*
 * Steps a list of particles kept in order of emission, oldest first, and adds new ones from a
 * steady rate and from a burst at the start of a cycle. Simulate moves and removes the living
 * particles before it emits, so new ones first move on the next step. All random values come from
 * one generator state, so the order of the draws decides the result.
 */
#include "engine/render/ParticleSimulation.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void ParticleSimulation::Play()
{
    m_playing = true;
    m_cycleTime = 0.0f;
    m_emitDebt = 0.0f;
    Emit(settings.burstCount);
}

void ParticleSimulation::Stop(bool clear)
{
    m_playing = false;
    if (clear) Clear();
}

void ParticleSimulation::SetEmitterPose(const Vector3& position, const Quaternion& rotation)
{
    m_emitterPosition = position;
    m_emitterRotation = rotation;
}

float ParticleSimulation::Random01()
{
    // xorshift32: cheap, and a fixed seed gives the same effect in every test run.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and does not round up to
    // 1.
    return static_cast<float>(m_random >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleSimulation::RandomDirection()
{
    // Uniform over the cap of the cone around +y.
    const float cosMax = std::cos(Mathf::Clamp(settings.coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // A cosine uniform between cosMax and 1 spreads directions evenly over the cap's area; at 180
    // degrees cosMax is -1 and the cap is the whole sphere.
    const float cosTheta = 1.0f - Random01() * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * Mathf::PI * Random01();
    return m_emitterRotation * Vector3{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

void ParticleSimulation::Emit(int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Without this, a limit of 0 would make the next line erase from an empty vector.
        if (settings.maxParticles == 0) return;
        if (m_particles.size() >= settings.maxParticles) m_particles.erase(m_particles.begin());
        Particle p;
        const Vector3 dir = RandomDirection();
        p.position = m_emitterPosition + dir * (settings.shapeRadius * Random01());
        p.velocity = dir * RandomIn(settings.startSpeed);
        p.lifetime = std::max(RandomIn(settings.startLifetime), 1e-3f);
        p.startSize = RandomIn(settings.startSize);
        m_particles.push_back(p);
    }
}

void ParticleSimulation::Simulate(float deltaTime)
{
    if (deltaTime <= 0.0f) return;
    for (Particle& p : m_particles)
    {
        p.age += deltaTime;
        p.velocity += settings.gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // Once emission has ended, living particles still move and age above.
    if (!m_playing) return;
    const float remaining = std::max(settings.duration - m_cycleTime, 0.0f);
    // Only the part of the step inside the cycle emits: with 0.1 s left, a step of 0.25 s counts
    // as 0.1 s.
    const float emitTime = std::min(deltaTime, remaining);
    m_emitDebt += settings.rateOverTime * emitTime;
    // At a rate of 10 a step of 0.25 s raises the debt from 0 to 2.5: two particles are emitted
    // and 0.5 carries over.
    const int due = static_cast<int>(m_emitDebt);
    m_emitDebt -= static_cast<float>(due);
    Emit(due);
    m_cycleTime += deltaTime;
    if (m_cycleTime >= settings.duration)
    {
        if (!settings.looping)
        {
            m_playing = false;
            return;
        }
        // Keeps the overshoot: with a duration of 1, a cycle time of 1.05 goes on at 0.05. The
        // lower bound avoids fmod by zero, which gives NaN.
        m_cycleTime = std::fmod(m_cycleTime, std::max(settings.duration, 1e-3f));
        Emit(settings.burstCount);
    }
}

Color ParticleSimulation::ColorOf(const Particle& p) const
{
    return settings.startColor * settings.colorOverLifetime.Evaluate(p.normalizedAge());
}

float ParticleSimulation::SizeOf(const Particle& p) const
{
    return p.startSize *
           Mathf::LerpUnclamped(settings.sizeOverLifetimeStart, settings.sizeOverLifetimeEnd, p.normalizedAge());
}

} // namespace engine
