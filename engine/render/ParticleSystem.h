#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderRegistry.h"

namespace engine
{

class Texture;

/// A particle effect on an object: emits from the object's position, its cone around the object's up
/// axis; particles stay in the world where they were emitted.
class ParticleSystem : public Component, public IWorldRenderer
{
public:
    /// Starts playing each time the object is activated.
    bool playOnAwake = true;
    /// Deactivates the object once a cycle has ended and the last particle has gone (returning a
    /// pooled effect to its pool).
    bool deactivateWhenDone = false;
    /// Drawn for each particle; without one, particles are small flat discs.
    const Texture* texture = nullptr;
    int sortingLayer = 0;

    explicit ParticleSystem(const ParticleSettings& settings = {});

    ParticleSettings& settings() { return m_simulation.settings; }
    void Play();
    void Stop(bool clear = false) { m_simulation.Stop(clear); }
    void Clear() { m_simulation.Clear(); }
    void Emit(int count);
    bool isPlaying() const { return m_simulation.isPlaying(); }
    bool IsAlive() const { return m_simulation.IsAlive(); }
    std::size_t particleCount() const { return m_simulation.particleCount(); }
    const ParticleSimulation& simulation() const { return m_simulation; }

    void Submit(WorldRenderQueue& queue) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FollowObject();

    ParticleSimulation m_simulation;
    bool m_ranThisActivation = false; // played or emitted since the object was activated
};

} // namespace engine
