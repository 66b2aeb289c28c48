/*
 * Turns calls on a handle into work on a pooled tween record, after checking that the record still
 * holds the tween the handle was made for. Core() makes that check and gives null for a tween that
 * has gone, which the methods answer by doing nothing or returning zero or false. Most settings
 * pass through Configure, which also leaves tweens inside a sequence alone, while callbacks and
 * the target can still be changed there. Kill, Complete and Restart go on to the TweenRegistry.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRegistry.h"

#include <algorithm>

namespace engine
{

template <class Self> detail::TweenCore* TweenHandle<Self>::Core() const
{
    // Records die with the registry at exit; a handle kept in a static object must not reach them then.
    if (!detail::TweenRegistry::Existing()) return nullptr;
    // Being alive is not enough, since a pooled record may be living again as another tween. A
    // handle of generation 1 stops matching when Die raises the record to 2, and stays unmatched
    // after reuse.
    if (m_core && m_core->m_alive && m_core->m_generation == m_generation) return m_core;
    return nullptr;
}

// A change that does not apply is dropped silently, and the handle is returned either way so that
// a chain of settings goes on.
template <class Self> template <class Change> Self& TweenHandle<Self>::Configure(Change change)
{
    // Settings of a tween inside a sequence are fixed: the sequence has laid out its timeline.
    if (auto* core = Core(); core && !core->m_parent) change(*core);
    return static_cast<Self&>(*this);
}

// The member pointer picks which callback field to replace, so the five callback setters share one
// liveness check. No test for a parent is needed, as a callback does not alter a sequence's
// timeline.
template <class Self>
Self& TweenHandle<Self>::SetCallback(TweenCallback detail::TweenCore::*slot, TweenCallback callback)
{
    if (auto* core = Core()) (core->*slot) = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period)
{
    // Capturing by reference holds because Configure runs the change before it returns.
    return Configure([&](detail::TweenCore& core) {
        core.m_ease = ease;
        core.m_easeOvershootOrAmplitude = overshootOrAmplitude;
        core.m_easePeriod = period;
    });
}

template <class Self> Self& TweenHandle<Self>::SetDelay(float seconds)
{
    return Configure([&](detail::TweenCore& core) { core.m_delay = std::max(seconds, 0.0f); });
}

template <class Self> Self& TweenHandle<Self>::SetLoops(int loops, LoopType loopType)
{
    return Configure([&](detail::TweenCore& core) {
        // Any negative count becomes -1, the endless mark, and 0 becomes 1, so a finite tween
        // plays at least once.
        core.m_loops = loops < 0 ? -1 : std::max(loops, 1);
        core.m_loopType = loopType;
    });
}

template <class Self> Self& TweenHandle<Self>::SetRelative(bool relative)
{
    return Configure([&](detail::TweenCore& core) { core.m_relative = relative; });
}

template <class Self> Self& TweenHandle<Self>::SetUpdate(bool independentOfTimeScale)
{
    return Configure([&](detail::TweenCore& core) { core.m_independentUpdate = independentOfTimeScale; });
}

template <class Self> Self& TweenHandle<Self>::SetAutoKill(bool autoKill)
{
    return Configure([&](detail::TweenCore& core) { core.m_autoKill = autoKill; });
}

template <class Self> Self& TweenHandle<Self>::SetTarget(const void* target)
{
    // Bypasses Configure, so a tween inside a sequence can be given another target too.
    if (auto* core = Core()) core->m_target = target;
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetLink(TweenLink isAlive)
{
    return Configure([&](detail::TweenCore& core) { core.m_link = std::move(isAlive); });
}

template <class Self> Self& TweenHandle<Self>::OnStart(TweenCallback callback)
{
    return SetCallback(&detail::TweenCore::m_onStart, std::move(callback));
}

template <class Self> Self& TweenHandle<Self>::OnUpdate(TweenCallback callback)
{
    return SetCallback(&detail::TweenCore::m_onUpdate, std::move(callback));
}

template <class Self> Self& TweenHandle<Self>::OnStepComplete(TweenCallback callback)
{
    return SetCallback(&detail::TweenCore::m_onStepComplete, std::move(callback));
}

template <class Self> Self& TweenHandle<Self>::OnComplete(TweenCallback callback)
{
    return SetCallback(&detail::TweenCore::m_onComplete, std::move(callback));
}

template <class Self> Self& TweenHandle<Self>::OnKill(TweenCallback callback)
{
    return SetCallback(&detail::TweenCore::m_onKill, std::move(callback));
}

template <class Self> void TweenHandle<Self>::Kill(bool complete)
{
    // The registry passes over a tween that has a parent, so this has no effect on one inside a
    // sequence.
    if (auto* core = Core()) detail::TweenRegistry::Instance().Kill(*core, complete);
}

template <class Self> void TweenHandle<Self>::Complete()
{
    if (auto* core = Core()) detail::TweenRegistry::Instance().Complete(*core);
}

template <class Self> void TweenHandle<Self>::Pause()
{
    // Only the flag changes: the registry's update skips the tween and its position and remaining
    // delay stay as they are.
    Configure([](detail::TweenCore& core) { core.m_playing = false; });
}

template <class Self> void TweenHandle<Self>::Play()
{
    // Lifts a pause but does not replay a finished tween, which the update skips by m_complete;
    // that takes Restart.
    Configure([](detail::TweenCore& core) { core.m_playing = true; });
}

template <class Self> void TweenHandle<Self>::Restart()
{
    if (auto* core = Core()) detail::TweenRegistry::Instance().Restart(*core);
}

template <class Self> bool TweenHandle<Self>::IsActive() const
{
    return Core() != nullptr;
}

template <class Self> bool TweenHandle<Self>::IsPlaying() const
{
    const auto* core = Core();
    // Already true while the delay runs, since the position is not looked at.
    return core && core->m_playing && !core->m_complete;
}

template <class Self> bool TweenHandle<Self>::IsComplete() const
{
    const auto* core = Core();
    // A tween that kills itself on finishing gives false afterwards, as Core() is null by then.
    // True can be seen inside OnComplete, or later with SetAutoKill(false).
    return core && core->m_complete;
}

template <class Self> float TweenHandle<Self>::Elapsed() const
{
    const auto* core = Core();
    return core ? core->Elapsed() : 0.0f;
}

template <class Self> float TweenHandle<Self>::Duration(bool includeLoops) const
{
    const auto* core = Core();
    if (!core) return 0.0f;
    // Three loops of 2 s give 6, or 2 without loops; the delay is in neither.
    return includeLoops ? core->TotalDuration() : core->m_duration;
}

template <class Self> int TweenHandle<Self>::CompletedLoops() const
{
    const auto* core = Core();
    return core ? core->m_completedLoops : 0;
}

// The member templates are defined only in this source file, so a further handle type needs its
// own instantiation here to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// Copies the generation of the moment, which ties the handle to the record's present life only.
Tween::Tween(detail::TweenCore& core) : TweenHandle(&core, core.m_generation) {}

} // namespace engine
