#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// A range a value is drawn from uniformly, both ends included.
struct FloatRange
{
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

/// How an effect looks and moves; set once on a template, read every frame.
struct ParticleSettings
{
    /// Seconds of one emission cycle; a looping effect starts the next cycle at once.
    float duration = 1.0f;
    bool looping = false;
    FloatRange startLifetime{0.5f, 1.0f};
    FloatRange startSpeed{2.0f, 5.0f};
    /// Diameter in world units.
    FloatRange startSize{0.2f, 0.4f};
    Color startColor = Color::white();
    /// Acceleration in world units per second squared (a burst of snow falls with (0, -9.81, 0)).
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    /// Particles emitted per second while the cycle runs.
    float rateOverTime = 0.0f;
    /// Particles emitted at once when a cycle starts.
    int burstCount = 20;
    /// Directions: a cone of this half-angle in degrees around the emitter's up axis (180: all around).
    float coneAngle = 180.0f;
    /// Particles start anywhere in a sphere of this radius around the emitter.
    float shapeRadius = 0.0f;
    /// Multiplies the start colour over each particle's life.
    Gradient colorOverLifetime{Color::white(), Color::white().WithAlpha(0.0f)};
    /// Multiplies the start size over each particle's life, linearly from the first to the second value.
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;
    /// Older particles give way to new ones beyond this count.
    std::size_t maxParticles = 500;
};

/// A CPU particle effect in world space: particles stay where they were emitted when the emitter moves.
/// The owner steps it with the frame time; the renderer draws its particles as small camera-facing discs.
class ParticleSimulation
{
public:
    struct Particle
    {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 0.3f;

        float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    };

    ParticleSettings settings;

    explicit ParticleSimulation(std::uint32_t seed = 0x9E3779B9u) : m_random(seed ? seed : 1u) {}

    /// Starts a cycle from the beginning (with its burst); particles alive go on.
    void Play();
    /// Ends emission; with `clear` the particles alive vanish too.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    /// Emits `count` particles at once, playing or not.
    void Emit(int count);
    /// Advances by `deltaTime` seconds: emission, ageing, motion.
    void Simulate(float deltaTime);

    /// Emitting (within a cycle).
    bool isPlaying() const { return m_playing; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    std::size_t particleCount() const { return m_particles.size(); }
    const std::vector<Particle>& particles() const { return m_particles; }

    /// Where new particles start and how the cone is turned; the owner sets it before stepping.
    void SetEmitterPose(const Vector3& position, const Quaternion& rotation);
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

private:
    float Random01();
    float RandomIn(const FloatRange& range) { return range.min + (range.max - range.min) * Random01(); }
    Vector3 RandomDirection();

    std::vector<Particle> m_particles;
    Vector3 m_emitterPosition;
    Quaternion m_emitterRotation;
    bool m_playing = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f; // fractional particles owed by the emission rate
    std::uint32_t m_random;
};

} // namespace engine
