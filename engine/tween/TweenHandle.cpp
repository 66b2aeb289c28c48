#include "engine/tween/TweenHandle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRegistry.h"

#include <algorithm>

namespace engine
{

template <class Self> detail::TweenCore* TweenHandle<Self>::Core() const
{
    if (m_core && m_core->m_alive && m_core->m_generation == m_generation) return m_core;
    return nullptr;
}

namespace
{
/// The record if its settings may still change: alive and not yet part of a sequence.
detail::TweenCore* Settable(detail::TweenCore* core)
{
    return core && !core->m_parent ? core : nullptr;
}
} // namespace

template <class Self> Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period)
{
    if (auto* core = Settable(Core()))
    {
        core->m_ease = ease;
        core->m_easeOvershootOrAmplitude = overshootOrAmplitude;
        core->m_easePeriod = period;
    }
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetDelay(float seconds)
{
    if (auto* core = Settable(Core())) core->m_delay = std::max(seconds, 0.0f);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetLoops(int loops, LoopType loopType)
{
    if (auto* core = Settable(Core()))
    {
        core->m_loops = loops < 0 ? -1 : std::max(loops, 1);
        core->m_loopType = loopType;
    }
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetRelative(bool relative)
{
    if (auto* core = Settable(Core())) core->m_relative = relative;
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetUpdate(bool independentOfTimeScale)
{
    if (auto* core = Settable(Core())) core->m_independentUpdate = independentOfTimeScale;
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetAutoKill(bool autoKill)
{
    if (auto* core = Settable(Core())) core->m_autoKill = autoKill;
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::SetTarget(const void* target)
{
    if (auto* core = Core()) core->m_target = target;
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::OnStart(TweenCallback callback)
{
    if (auto* core = Core()) core->m_onStart = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::OnUpdate(TweenCallback callback)
{
    if (auto* core = Core()) core->m_onUpdate = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::OnStepComplete(TweenCallback callback)
{
    if (auto* core = Core()) core->m_onStepComplete = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::OnComplete(TweenCallback callback)
{
    if (auto* core = Core()) core->m_onComplete = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self> Self& TweenHandle<Self>::OnKill(TweenCallback callback)
{
    if (auto* core = Core()) core->m_onKill = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self> void TweenHandle<Self>::Kill(bool complete)
{
    if (auto* core = Core()) detail::TweenRegistry::Instance().Kill(*core, complete);
}

template <class Self> void TweenHandle<Self>::Complete()
{
    if (auto* core = Core()) detail::TweenRegistry::Instance().Complete(*core);
}

template <class Self> void TweenHandle<Self>::Pause()
{
    if (auto* core = Settable(Core())) core->m_playing = false;
}

template <class Self> void TweenHandle<Self>::Play()
{
    if (auto* core = Settable(Core())) core->m_playing = true;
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
    return core && core->m_playing && !core->m_complete;
}

template <class Self> bool TweenHandle<Self>::IsComplete() const
{
    const auto* core = Core();
    return core && core->m_complete;
}

template <class Self> float TweenHandle<Self>::Elapsed() const
{
    const auto* core = Core();
    return core ? core->m_position : 0.0f;
}

template <class Self> float TweenHandle<Self>::Duration(bool includeLoops) const
{
    const auto* core = Core();
    if (!core) return 0.0f;
    return includeLoops ? core->TotalDuration() : core->m_duration;
}

template <class Self> int TweenHandle<Self>::CompletedLoops() const
{
    const auto* core = Core();
    return core ? core->m_completedLoops : 0;
}

template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween::Tween(detail::TweenCore& core) : TweenHandle(&core, core.m_generation) {}

} // namespace engine
