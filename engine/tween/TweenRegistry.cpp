#include "engine/tween/TweenRegistry.h"

#include "engine/core/EngineProcessState.h"

#include <algorithm>

namespace engine::detail
{

TweenRegistry& TweenRegistry::Instance()
{
    static TweenRegistry registry;
    // The registry lives as long as the process; what goes back is that no tween is alive.
    static const bool resets = (ModuleState().OnReset([] {
        registry.KillAll(false);
        registry.Update(0.0f, 0.0f);
    }),
                                true);
    (void)resets;
    return registry;
}

// Registering from the constructor makes the frame loop's list older than the registry, so it still
// exists when the registry unregisters at exit.
TweenRegistry::TweenRegistry()
{
    EngineSystems::Register(this);
    s_existing = this;
}

TweenRegistry::~TweenRegistry()
{
    // Cleared before the members, and with them the records, are destroyed: from here on a
    // handle's Core() gives null instead of reaching into them.
    s_existing = nullptr;
    EngineSystems::Unregister(this);
}

void TweenRegistry::Kill(TweenCore& core, bool complete)
{
    if (!core.m_alive || core.m_parent) return;
    if (complete) Complete(core);
    // Complete may have killed the tween already, by auto-kill or from a callback; going on would
    // run OnKill twice.
    if (!core.m_alive) return;
    // Dies before OnKill runs, so a Kill of the same tween from that callback returns at once.
    core.Die();
    m_needsSweep = true;
    if (core.m_onKill) core.m_onKill();
}

void TweenRegistry::Complete(TweenCore& core)
{
    // An endless tween has no end to be sent to.
    if (!core.m_alive || core.m_parent || core.IsEndless() || core.m_complete) return;
    if (!core.IsLinkAlive())
    {
        Kill(core, false);
        return;
    }
    // Counts the delay as spent. A tween completed while still waiting gets its Startup and
    // OnStart from Goto first, then its loops.
    core.m_elapsedDelay = core.m_delay;
    core.Goto(core.TotalDuration());
    if (core.m_alive && core.m_complete && core.m_autoKill) Kill(core, false);
}

void TweenRegistry::Restart(TweenCore& core)
{
    if (!core.m_alive || core.m_parent) return;
    if (!core.IsLinkAlive())
    {
        Kill(core, false);
        return;
    }
    core.Rewind();
    // Rewind does not touch the delay, so it is set back here to be waited out again.
    core.m_elapsedDelay = 0.0f;
    core.m_playing = true;
}

void TweenRegistry::Adopt(SequenceCore& sequence, TweenCore& child, float at)
{
    sequence.InsertTween(at, child);
    // The child stays listed until the next sweep; until then the walks skip it by its parent.
    m_needsSweep = true;
}

template <class Action> int TweenRegistry::ForEachRoot(const void* target, bool anyTarget, Action action)
{
    int count = 0;
    // By index over the tweens there are now: callbacks run by the action may add tweens, which it leaves.
    ++m_walking;
    const std::size_t size = m_roots.size();
    for (std::size_t i = 0; i < size; ++i)
    {
        TweenCore& core = *m_roots[i];
        // Tested at each step, not up front, since an earlier action or its callbacks may have
        // killed this tween.
        if (!core.m_alive || core.m_parent || !(anyTarget || core.HasTarget(target))) continue;
        action(core);
        ++count;
    }
    --m_walking;
    return count;
}

int TweenRegistry::KillTarget(const void* target, bool complete)
{
    return ForEachRoot(target, false, [&](TweenCore& core) { Kill(core, complete); });
}

int TweenRegistry::CompleteTarget(const void* target)
{
    return ForEachRoot(target, false, [&](TweenCore& core) { Complete(core); });
}

int TweenRegistry::KillAll(bool complete)
{
    return ForEachRoot(nullptr, true, [&](TweenCore& core) { Kill(core, complete); });
}

bool TweenRegistry::IsTweening(const void* target) const
{
    return std::any_of(m_roots.begin(), m_roots.end(), [target](const TweenCore* core) {
        return core->m_alive && !core->m_parent && core->HasTarget(target);
    });
}

int TweenRegistry::ActiveCount() const
{
    return static_cast<int>(std::count_if(m_roots.begin(), m_roots.end(),
                                          [](const TweenCore* core) { return core->m_alive && !core->m_parent; }));
}

std::size_t TweenRegistry::RecordCount() const
{
    // Sums over the whole tuple, so a pool added to m_pools is counted without a change here.
    return std::apply([](const auto&... pool) { return (pool.Size() + ...); }, m_pools);
}

void TweenRegistry::Update(float deltaTime, float unscaledDeltaTime)
{
    if (m_updating) return; // an update started from a callback would run tweens twice
    m_updating = true;
    ++m_walking;
    // Tweens made during this update start with the next one.
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenCore& core = *m_roots[i];
        if (!core.m_alive || core.m_parent || !core.m_playing || core.m_complete) continue;
        if (!core.IsLinkAlive())
        {
            Kill(core, false);
            continue;
        }
        core.Advance(core.m_independentUpdate ? unscaledDeltaTime : deltaTime);
        // With auto-kill off, a finished tween stays listed and is skipped by m_complete until
        // restarted or killed.
        if (core.m_alive && core.m_complete && core.m_autoKill) Kill(core, false);
    }
    --m_walking;
    m_updating = false;
    // m_walking is still above zero if this update was started from a callback inside ForEachRoot;
    // the sweep then waits for a later update or Create.
    if (m_needsSweep && m_walking == 0) Sweep();
}

void TweenRegistry::Sweep()
{
    // Tweens in sequences leave the list first: recycling a dead sequence recycles them too.
    std::erase_if(m_roots, [](const TweenCore* core) { return core->m_parent != nullptr; });
    // The predicate recycles while it filters. std::erase_if calls it exactly once per element, so
    // a record enters its free list once.
    std::erase_if(m_roots, [](TweenCore* core) {
        if (core->m_alive) return false;
        core->m_pool->Release(*core);
        return true;
    });
    m_needsSweep = false;
}

} // namespace engine::detail
