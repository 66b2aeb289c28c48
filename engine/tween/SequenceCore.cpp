/*
 * Plays a list of tweens and callbacks kept in order of start time. ApplyLoop turns the loop
 * position into timeline seconds, and MoveTo walks the entries between the old time and the new
 * one, upwards or downwards. Callbacks run during that walk and may end the sequence, so m_alive
 * is tested after each of them and after each tween update. m_local and m_atStart record how far
 * the current loop has been played.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/tween/TweenPool.h"

#include <algorithm>

namespace engine::detail
{

void SequenceCore::InsertTween(float at, TweenCore& tween)
{
    // An endless tween would never let the timeline go on; inside a sequence it plays once.
    if (tween.IsEndless()) tween.m_loops = 1;
    // From here on Sequence's checks refuse to edit this tween as a sequence or to place it
    // elsewhere.
    tween.m_parent = this;
    Place({at, &tween, {}});
    m_duration = std::max(m_duration, at + tween.Span());
    m_lastInsertStart = at;
}

// Leaves m_lastInsertStart alone, so a Join after a callback still lines up with the last tween.
void SequenceCore::InsertCallback(float at, TweenCallback callback)
{
    Place({at, nullptr, std::move(callback)});
    m_duration = std::max(m_duration, at);
}

void SequenceCore::ShiftAll(float seconds)
{
    for (Entry& entry : m_entries) entry.start += seconds;
    m_duration += seconds;
    m_lastInsertStart += seconds;
}

void SequenceCore::Place(Entry entry)
{
    // Finds the first entry that starts later than the new one: with starts 0, 1, 1, 2 a new 1
    // goes just before the 2.
    const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), entry.start,
                                     [](float start, const Entry& e) { return start < e.start; });
    m_entries.insert(at, std::move(entry));
}

bool SequenceCore::HasTarget(const void* target) const
{
    if (TweenCore::HasTarget(target)) return true;
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [target](const Entry& e) { return e.tween && e.tween->HasTarget(target); });
}

// One dead link among the tweens, nested ones included, makes the link of the whole sequence count
// as dead.
bool SequenceCore::IsLinkAlive() const
{
    if (!TweenCore::IsLinkAlive()) return false;
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const Entry& e) { return !e.tween || e.tween->IsLinkAlive(); });
}

void SequenceCore::Startup()
{
    m_local = 0.0f;
    m_atStart = true;
}

void SequenceCore::ApplyLoop(float loopPosition, int loop)
{
    // The ease bends the time of the whole timeline: a fraction of 0.25 on 4 seconds moves it to
    // second 1. A smaller fraction than the last one plays it backwards.
    MoveTo(EasedLoopFraction(loopPosition, loop) * m_duration);
}

void SequenceCore::ShowStart()
{
    // Latest first, so that of several tweens on one value the earliest start value shows.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
    {
        // A tween that has not started has read no start value to go back to.
        if (it->tween && it->tween->m_started) it->tween->Rewind();
    }
    m_local = 0.0f;
    m_atStart = true;
}

void SequenceCore::OnLoopEnd()
{
    // A Yoyo loop goes on backwards from where the tweens stand, so they must keep their end
    // values; the other types play from 0 again.
    if (m_loopType != LoopType::Yoyo) ShowStart();
}

void SequenceCore::MoveTo(float local)
{
    const float from = m_local;
    m_local = local;
    // Equal times count as forwards, so a first step to 0 still fires the callbacks placed at 0.
    if (local >= from)
        MoveForward(from, local);
    else
        MoveBackward(from, local);
    m_atStart = false;
}

void SequenceCore::MoveForward(float from, float to)
{
    for (Entry& entry : m_entries)
    {
        if (entry.start > to) break;
        if (!entry.tween)
        {
            // A callback fires once as the timeline passes it; one at the very start fires on the first step.
            const bool passed = entry.start > from || (m_atStart && entry.start >= from);
            if (passed && entry.callback) entry.callback();
            if (!m_alive) return;
            continue;
        }
        TweenCore& tween = *entry.tween;
        // The tween's own time, without its delay: at second 3, a tween placed at 1 with a delay
        // of 0.5 is at 1.5. Below 0 it is still waiting and must not start.
        const float local = to - entry.start - tween.m_delay;
        if (local < 0.0f) continue;
        // A tween that had ended by the previous time is not applied again.
        if (tween.m_complete && entry.start + tween.Span() <= from) continue;
        tween.Goto(local);
        if (!m_alive) return;
    }
}

void SequenceCore::MoveBackward(float from, float to)
{
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
    {
        Entry& entry = *it;
        if (entry.start > from) continue;
        if (!entry.tween)
        {
            // Includes the new time but not the old one, the reverse of the forward test. A
            // callback at second 2 that fired on arrival there does not fire again when the
            // timeline turns back.
            if (entry.start >= to && entry.start < from && entry.callback) entry.callback();
            if (!m_alive) return;
            continue;
        }
        TweenCore& tween = *entry.tween;
        // Tweens that end before the new time keep their end value.
        if (!tween.m_started || entry.start + tween.Span() < to) continue;
        const float local = to - entry.start - tween.m_delay;
        if (local <= 0.0f)
            tween.Rewind();
        else
            tween.Goto(local);
        if (!m_alive) return;
    }
}

void SequenceCore::Die()
{
    TweenCore::Die();
    for (Entry& entry : m_entries)
    {
        if (entry.tween && entry.tween->m_alive) entry.tween->Die();
    }
}

void SequenceCore::Reset()
{
    for (Entry& entry : m_entries)
    {
        // Each tween goes back to its own pool, and this must happen before clear drops the
        // pointers.
        if (entry.tween) entry.tween->m_pool->Release(*entry.tween);
    }
    TweenCore::Reset();
    // Set after the base reset, to match what the constructor chooses.
    m_ease = Ease::Linear;
    m_entries.clear();
    m_lastInsertStart = 0.0f;
    m_local = 0.0f;
    m_atStart = true;
}

} // namespace engine::detail
