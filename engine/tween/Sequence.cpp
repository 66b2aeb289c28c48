/*
 * Builds a timeline through a handle, before it first plays. Each edit first asks Editable for the
 * live core, and without one it changes nothing and still returns the handle, so a chain of calls
 * goes on. Tweens then pass Placeable and are adopted through the registry, while callbacks and
 * intervals act on the core directly. Positions come from the core's running duration and last
 * insert start, so the order of calls shapes the timeline.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/EngineLog.h"
#include "engine/tween/TweenRegistry.h"

#include <algorithm>

namespace engine
{

Sequence::Sequence(detail::SequenceCore& core) : TweenHandle(&core, core.m_generation) {}

detail::SequenceCore* Sequence::Editable() const
{
    auto* core = Core();
    if (!core) return nullptr;
    if (core->m_started || core->m_parent)
    {
        EngineLog::Warning("Tweens: a sequence cannot change once it has started or is inside another one");
        return nullptr;
    }
    return static_cast<detail::SequenceCore*>(core);
}

namespace
{
/// A tween can join a sequence while it is on its own and has not started.
detail::TweenCore* Placeable(detail::TweenCore* child, const detail::SequenceCore* sequence)
{
    // No warning here: the handle is empty or dead, or Editable has already logged why the
    // sequence is closed.
    if (!child || !sequence) return nullptr;
    // Refusing itself and tweens that have a parent keeps the nesting a tree, each tween driven by
    // one sequence.
    if (child == sequence || child->m_parent || child->m_started)
    {
        EngineLog::Warning("Tweens: only a tween that has not started and is in no sequence can join one");
        return nullptr;
    }
    return child;
}
} // namespace

Sequence& Sequence::Place(float at, const Tween& tween)
{
    auto* sequence = Editable();
    if (auto* child = Placeable(tween.Core(), sequence); sequence && child)
    {
        detail::TweenRegistry::Instance().Adopt(*sequence, *child, std::max(at, 0.0f));
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween)
{
    const auto* sequence = Editable();
    return sequence ? Place(sequence->m_duration, tween) : *this;
}

Sequence& Sequence::Prepend(const Tween& tween)
{
    auto* sequence = Editable();
    // Checked before the shift, so a refused tween leaves no gap at the start.
    if (auto* child = Placeable(tween.Core(), sequence); sequence && child)
    {
        sequence->ShiftAll(child->Span());
        Place(0.0f, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    const auto* sequence = Editable();
    return sequence ? Place(sequence->m_lastInsertStart, tween) : *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
    return Place(at, tween);
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // Only the end moves: with a duration of 2, adding 0.5 makes the next Append start at 2.5.
    if (auto* sequence = Editable()) sequence->m_duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (auto* sequence = Editable()) sequence->ShiftAll(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback)
{
    if (auto* sequence = Editable()) sequence->InsertCallback(sequence->m_duration, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback)
{
    return InsertCallback(0.0f, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback)
{
    if (auto* sequence = Editable()) sequence->InsertCallback(std::max(at, 0.0f), std::move(callback));
    return *this;
}

Sequence::operator Tween() const
{
    auto* core = Core();
    return core ? Tween(*core) : Tween();
}

} // namespace engine
