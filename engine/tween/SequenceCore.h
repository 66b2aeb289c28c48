#pragma once

#include "engine/tween/TweenCore.h"

#include <vector>

namespace engine::detail
{

/// A timeline of tweens and callbacks. It drives its tweens itself: a tween is started (its start
/// value read) when the timeline first reaches it, so a tween placed after another on the same value
/// goes on from where the first one ended.
class SequenceCore final : public TweenCore
{
public:
    SequenceCore() { m_ease = Ease::Linear; }

    struct Entry
    {
        float start = 0.0f;
        TweenCore* tween = nullptr; ///< null for a callback
        TweenCallback callback;
    };

    /// Places a tween at `at` seconds; the sequence grows to hold it.
    void InsertTween(float at, TweenCore& tween);
    void InsertCallback(float at, TweenCallback callback);
    /// Moves everything later by `seconds`, making room at the start.
    void ShiftAll(float seconds);

    bool HasTarget(const void* target) const override;
    bool IsLinkAlive() const override;
    void Die() override;
    /// Also hands its tweens back to their pools.
    void Reset() override;

    std::vector<Entry> m_entries;   ///< in order of start time, equal starts in the order added
    float m_lastInsertStart = 0.0f; ///< where Join places the next tween

protected:
    void Startup() override;
    void ApplyLoop(float loopPosition, int loop) override;
    void ShowStart() override;
    void OnLoopEnd() override;

private:
    void Place(Entry entry);
    /// Moves the timeline to `local` seconds, forwards or backwards, updating the tweens it passes.
    void MoveTo(float local);
    void MoveForward(float from, float to);
    void MoveBackward(float from, float to);

    float m_local = 0.0f;
    bool m_atStart = true; ///< nothing has been played since the start of this loop
};

} // namespace engine::detail
