/*
 * Ties a simulation to its object by copying the object's pose into it before each play, emission
 * and step. Enabling registers the effect for drawing and may start it, updates step it, and
 * disabling takes it out and clears it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/WorldRenderQueue.h"

namespace engine
{

ParticleSystem::ParticleSystem(const ParticleSettings& settings)
{
    m_simulation.settings = settings;
}

void ParticleSystem::FollowObject()
{
    m_simulation.SetEmitterPose(transform().position(), transform().rotation());
}

void ParticleSystem::Play()
{
    FollowObject();
    m_simulation.Play();
    m_ranThisActivation = true;
}

void ParticleSystem::Emit(int count)
{
    FollowObject();
    m_simulation.Emit(count);
    m_ranThisActivation = true;
}

void ParticleSystem::OnEnable()
{
    RenderRegistry::Add(static_cast<IWorldRenderer*>(this));
    // Must come before Play, which sets the flag again.
    m_ranThisActivation = false;
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable()
{
    RenderRegistry::Remove(static_cast<IWorldRenderer*>(this));
    // A pooled effect comes back elsewhere: nothing of its last use may linger.
    m_simulation.Stop(true);
}

void ParticleSystem::Update()
{
    FollowObject();
    m_simulation.Simulate(Time::deltaTime());
    // Without the flag, an effect that has not played yet would count as finished and switch its
    // object off.
    if (deactivateWhenDone && m_ranThisActivation && !m_simulation.IsAlive()) gameObject()->SetActive(false);
}

void ParticleSystem::Submit(WorldRenderQueue& queue)
{
    queue.AddParticles(m_simulation, texture, sortingLayer);
}

} // namespace engine
