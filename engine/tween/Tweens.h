#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine
{

/// Reads the value a tween starts from.
template <TweenValue T> using TweenGetter = std::function<T()>;
/// Writes the tweened value.
template <TweenValue T> using TweenSetter = std::function<void(const T&)>;

/// The tween library's entry points. Tweens run once a frame in the engine's frame loop (the registry
/// joins it on first use) or when `Update` is called. Every tween starts at the next update, reads its
/// start value when its delay ends and, unless told otherwise, eases OutQuad, plays once and is killed
/// when it ends. Main thread only.
class Tweens
{
public:
    /// A tween of any value through a getter and a setter: floats, 2- and 3-vectors, rotations, colours.
    template <TweenValue T>
    static Tween To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter,
                    const T& endValue, float duration);
    /// A tween of only the alpha of a colour.
    static Tween ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha, float duration);
    /// Shakes a position about its start: `vibrato` shakes a second, each turned from the opposite of the
    /// last by up to `randomness` degrees (0..180), scaled per axis by `strength`, shrinking with `fadeOut`,
    /// and back at the start at the end. Eases linearly unless told otherwise.
    static Tween Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration,
                       const Vector3& strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                       bool fadeOut = true);
    /// Moves a position to `endValue` while it hops `numJumps` times, `jumpPower` high along world up.
    static Tween Jump(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& endValue,
                      float jumpPower, int numJumps, float duration, bool snapping = false);
    /// An empty sequence, to fill before the next update. Sequences ease linearly unless told otherwise.
    static engine::Sequence Sequence();

    /// Kills every tween of `target` (and every sequence holding one); returns how many.
    static int Kill(const void* target, bool complete = false);
    /// Sends every finite tween of `target` to its end; returns how many.
    static int Complete(const void* target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    /// Tweens alive and not inside a sequence.
    static int ActiveCount();

    /// Runs every tween on: by `deltaTime`, or `unscaledDeltaTime` for tweens independent of time scale.
    static void Update(float deltaTime, float unscaledDeltaTime);
    /// Joins the frame loop now instead of at the first tween.
    static void Initialize();
    /// Seeds the shakes' random directions, for repeatable runs.
    static void SetRandomSeed(std::uint32_t seed);
    /// Tween records made so far, in use or pooled; it stops growing once the game's busiest moment has
    /// passed.
    static std::size_t RecordCount();
};

} // namespace engine
