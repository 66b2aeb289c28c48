/*
 * Moves a tween through time and turns each step into callbacks and calls to the virtual hooks
 * that show a state. Advance spends the delay and hands the rest of the step to Goto, which plays
 * out whole loops one by one and then shows the point inside the current loop. A callback may kill
 * the tween, so Goto looks at m_alive after running one and stops if it died.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail
{
namespace
{
// A long frame over a very short loop must not spin: loops beyond this are skipped without their
// step callbacks.
constexpr int MAX_LOOPS_PER_STEP = 1000;
} // namespace

void TweenCore::Advance(float dt)
{
    dt = std::max(dt, 0.0f);
    if (m_elapsedDelay < m_delay)
    {
        m_elapsedDelay += dt;
        if (m_elapsedDelay < m_delay) return;
        // What the wait did not use goes to the tween: with a delay of 0.5, 0.4 already waited and
        // a step of 0.3, Goto gets 0.2.
        dt = m_elapsedDelay - m_delay;
        m_elapsedDelay = m_delay;
    }
    Goto(m_position + dt);
}

float TweenCore::TotalDuration() const
{
    if (IsEndless()) return std::numeric_limits<float>::infinity();
    return m_duration * static_cast<float>(m_loops);
}

void TweenCore::Goto(float position)
{
    if (!m_started)
    {
        m_started = true;
        Startup();
        if (!Fire(m_onStart)) return;
    }
    // Handled apart because the loop index below divides by m_duration.
    if (m_duration <= 0.0f)
    {
        GotoZeroDuration();
        return;
    }
    const float total = TotalDuration();
    position = std::clamp(position, 0.0f, total);
    // With a duration of 2 and 3 loops, position 5 lies in loop 2. Reaching the total gives
    // m_loops outright, so rounding in the division cannot leave the tween one loop short.
    const int loop =
        (!IsEndless() && position >= total) ? m_loops : m_baseLoop + static_cast<int>(position / m_duration);
    if (loop < m_completedLoops)
    {
        // Moved back (a sequence playing a yoyo backwards).
        m_completedLoops = loop;
        m_complete = false;
    }
    m_completedLoops = std::max(m_completedLoops, loop - MAX_LOOPS_PER_STEP);
    while (m_completedLoops < loop)
    {
        // Shows the very end of the loop before counting it, even when the step runs far past it.
        ApplyLoop(m_duration, m_completedLoops);
        if (!m_alive) return; // killed by a callback of a part of a sequence
        ++m_completedLoops;
        if (IsEndless() || m_completedLoops < m_loops) OnLoopEnd();
        if (!Fire(m_onStepComplete)) return;
    }
    const float loopPosition = position - static_cast<float>(m_completedLoops - m_baseLoop) * m_duration;
    m_position = position;
    if (IsEndless())
    {
        // Takes whole loops out of the position: an endless 1 s tween going from 0.75 to 1.25
        // keeps 0.25 and raises m_baseLoop by one, so Elapsed() still gives 1.25.
        m_position = std::max(loopPosition, 0.0f);
        m_baseLoop = m_completedLoops;
    }
    const bool finished = !IsEndless() && m_completedLoops >= m_loops;
    // A finished tween already shows its last loop's end; applying loop m_loops would show one
    // that does not exist.
    if (!finished) ApplyLoop(loopPosition, m_completedLoops);
    if (!Fire(m_onUpdate)) return;
    if (finished && !m_complete)
    {
        m_complete = true;
        Fire(m_onComplete);
    }
}

void TweenCore::GotoZeroDuration()
{
    // Every loop of a tween without length ends at once; an endless one ends one loop per step.
    if (m_complete) return;
    const int target = IsEndless() ? m_completedLoops + 1 : m_loops;
    while (m_completedLoops < target)
    {
        ApplyLoop(0.0f, m_completedLoops);
        if (!m_alive) return;
        ++m_completedLoops;
        if (IsEndless() || m_completedLoops < m_loops) OnLoopEnd();
        if (!Fire(m_onStepComplete)) return;
    }
    if (!Fire(m_onUpdate)) return;
    if (!IsEndless())
    {
        m_complete = true;
        Fire(m_onComplete);
    }
}

void TweenCore::Rewind()
{
    // m_started stays set, so playing again neither runs Startup nor fires OnStart a second time.
    // The elapsed delay is left to the caller.
    m_position = 0.0f;
    m_completedLoops = 0;
    m_baseLoop = 0;
    m_complete = false;
    if (m_started) ShowStart();
}

float TweenCore::EasedLoopFraction(float loopPosition, int loop) const
{
    // A loop without length counts as being at its end.
    float t = m_duration > 0.0f ? loopPosition / m_duration : 1.0f;
    // Mirrored before easing: a quarter into loop 1 of a yoyo eases 0.75, retracing loop 0's
    // curve.
    if (m_loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    return EvaluateEase(m_ease, t, m_easeOvershootOrAmplitude, m_easePeriod);
}

bool TweenCore::Fire(const TweenCallback& callback) const
{
    if (m_alive && callback) callback();
    return m_alive;
}

void TweenCore::Die()
{
    m_alive = false;
    ++m_generation;
}

// Leaves m_generation and m_pool alone: a generation set back to 1 could make an old handle match
// the record's next tween.
void TweenCore::Reset()
{
    m_alive = false;
    m_parent = nullptr;
    m_duration = 0.0f;
    m_delay = 0.0f;
    m_loops = 1;
    m_loopType = LoopType::Restart;
    m_ease = DEFAULT_EASE;
    m_easeOvershootOrAmplitude = 0.0f;
    m_easePeriod = 0.0f;
    m_relative = false;
    m_independentUpdate = false;
    m_autoKill = true;
    m_target = nullptr;
    m_link = nullptr;
    m_onStart = nullptr;
    m_onUpdate = nullptr;
    m_onStepComplete = nullptr;
    m_onComplete = nullptr;
    m_onKill = nullptr;
    m_playing = true;
    m_started = false;
    m_complete = false;
    m_elapsedDelay = 0.0f;
    m_position = 0.0f;
    m_completedLoops = 0;
    m_baseLoop = 0;
}

} // namespace engine::detail
