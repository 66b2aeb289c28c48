#pragma once

namespace engine
{

/// A per-frame service of the engine that is not a component (tweens, web requests, the null audio
/// clock, ...). Systems are not owned by the registry; a system unregisters itself before it dies.
class IEngineSystem
{
public:
    virtual ~IEngineSystem() = default;
    /// Once per frame, after every component's Update and before LateUpdate.
    virtual void OnFrame(float deltaTime, float unscaledDeltaTime) = 0;
};

/// The registry the frame loop runs. Main thread only.
class EngineSystems
{
public:
    /// Adds a system; systems run in the order they were registered. Registering twice does nothing.
    static void Register(IEngineSystem* system);
    /// Removes a system; safe to call from inside OnFrame, also for the running system.
    static void Unregister(IEngineSystem* system);
    /// Runs every registered system once; called by the engine's frame loop.
    static void RunFrame(float deltaTime, float unscaledDeltaTime);
};

} // namespace engine
