#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCallback.h"

#include <cstdint>

namespace engine::detail
{

class SequenceCore;
class TweenPoolBase;

/// The pooled record behind a tween handle: settings, callbacks and the position in time. The kinds of
/// tween (values, shakes, jumps, sequences) only say what a point in time shows.
class TweenCore
{
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    /// Runs a tween on by dt seconds: its delay first, then its loops.
    void Advance(float dt);
    /// Moves to `position` seconds after the delay, across loops, with the callbacks on the way.
    void Goto(float position);
    /// Back to the start of the first loop, showing the start state again if it has started.
    void Rewind();

    bool IsEndless() const { return m_loops < 0; }
    /// Seconds played since the delay, over all loops.
    float Elapsed() const { return m_position + static_cast<float>(m_baseLoop) * m_duration; }
    /// The length of every loop together; infinite for an endless tween.
    float TotalDuration() const;
    /// The time the tween takes in a sequence: its delay and all its loops.
    float Span() const { return m_delay + TotalDuration(); }
    virtual bool HasTarget(const void* target) const { return m_target == target; }
    /// False once the object the tween (or one of its parts) is linked to has gone.
    virtual bool IsLinkAlive() const { return !m_link || m_link(); }
    /// Ends the tween's life (and its parts'): handles to it see it gone from now on.
    virtual void Die();
    /// Makes the record a fresh one for the pool: default settings, callbacks released.
    virtual void Reset();

    // Identity. The generation changes when the tween dies, so old handles see that it is gone.
    std::uint32_t m_generation = 1;
    bool m_alive = false;
    SequenceCore* m_parent = nullptr;
    TweenPoolBase* m_pool = nullptr;

    // Settings.
    float m_duration = 0.0f;
    float m_delay = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = DEFAULT_EASE;
    float m_easeOvershootOrAmplitude = 0.0f;
    float m_easePeriod = 0.0f;
    bool m_relative = false;
    bool m_independentUpdate = false;
    bool m_autoKill = true;
    const void* m_target = nullptr;
    TweenLink m_link;
    TweenCallback m_onStart;
    TweenCallback m_onUpdate;
    TweenCallback m_onStepComplete;
    TweenCallback m_onComplete;
    TweenCallback m_onKill;

    // State.
    bool m_playing = true;
    bool m_started = false;
    bool m_complete = false;
    float m_elapsedDelay = 0.0f;
    /// Seconds since the delay, counted from the start of loop `m_baseLoop`.
    float m_position = 0.0f;
    int m_completedLoops = 0;
    /// An endless tween counts its position from its current loop, so that a float keeps its precision
    /// however long it runs; 0 for every other tween.
    int m_baseLoop = 0;

protected:
    /// Called once, when the tween first leaves its delay: the moment start values are read.
    virtual void Startup() {}
    /// Shows the state `loopPosition` seconds into loop `loop` (0-based).
    virtual void ApplyLoop(float loopPosition, int loop) = 0;
    /// Shows the state at the very start.
    virtual void ShowStart() = 0;
    /// Called when loop `completedLoops` - 1 has ended and another loop follows.
    virtual void OnLoopEnd() {}
    /// The eased fraction of a loop, played backwards on the way back of a yoyo.
    float EasedLoopFraction(float loopPosition, int loop) const;

private:
    void GotoZeroDuration();
    /// Runs a callback; false when the tween died in it, so the caller stops.
    bool Fire(const TweenCallback& callback) const;
};

} // namespace engine::detail
