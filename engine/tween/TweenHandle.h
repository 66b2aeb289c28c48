#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCallback.h"

#include <cstdint>

namespace engine
{

class Sequence;
namespace detail
{
class TweenCore;
}

/// What every tween handle offers, returning the handle itself so that settings chain:
/// `DOMove(t, to, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo)`.
/// A handle stays safe after its tween ended or was killed: it then does nothing and reports inactive.
/// Settings belong before the tween starts (and before it is placed in a sequence).
template <class Self> class TweenHandle
{
public:
    TweenHandle() = default;

    /// The overshoot is the Back eases', the amplitude and period the Elastic ones'; 0 keeps the defaults.
    Self& SetEase(Ease ease, float overshootOrAmplitude = 0.0f, float period = 0.0f);
    /// Seconds to wait before the first loop; the start value is read when the wait ends.
    Self& SetDelay(float seconds);
    /// `loops` -1 loops for ever (inside a sequence such a tween plays once).
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    /// Makes the end value an offset from the start value.
    Self& SetRelative(bool relative = true);
    /// With true the tween runs on unscaled frame time, so it goes on while the game's time is slowed
    /// or stopped. A sequence's own setting counts for everything in it.
    Self& SetUpdate(bool independentOfTimeScale);
    /// With false a finished tween stays (active and complete, not playing) until killed, and can be
    /// restarted.
    Self& SetAutoKill(bool autoKill);
    /// The object the tween animates, for `Tweens::Kill(target)` and `Tweens::IsTweening(target)`.
    Self& SetTarget(const void* target);
    /// Ties the tween to the life of an object: once `isAlive` says false, the tween is killed before it
    /// writes again (OnKill runs, OnComplete does not).
    Self& SetLink(TweenLink isAlive);

    Self& OnStart(TweenCallback callback);
    /// Every update, after the value was set.
    Self& OnUpdate(TweenCallback callback);
    /// At the end of each loop.
    Self& OnStepComplete(TweenCallback callback);
    /// When the last loop ends (never for an endless tween).
    Self& OnComplete(TweenCallback callback);
    /// When the tween is killed, also by finishing.
    Self& OnKill(TweenCallback callback);

    /// Ends the tween; with `complete` it first jumps to its end, firing OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end of a finite tween.
    void Complete();
    void Pause();
    void Play();
    /// From the start again, delay included, with the start values it read the first time.
    void Restart();

    /// Alive: not killed, not finished and removed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played since the delay, over all loops.
    float Elapsed() const;
    /// One loop, or all loops (infinite for an endless tween).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

protected:
    TweenHandle(detail::TweenCore* core, std::uint32_t generation) : m_core(core), m_generation(generation) {}
    /// The record while the tween lives, else null.
    detail::TweenCore* Core() const;

private:
    /// Applies a change of settings to a live tween that is not inside a sequence.
    template <class Change> Self& Configure(Change change);
    Self& SetCallback(TweenCallback detail::TweenCore::*slot, TweenCallback callback);

protected:
    detail::TweenCore* m_core = nullptr;
    std::uint32_t m_generation = 0;

    friend class Sequence;
};

} // namespace engine
