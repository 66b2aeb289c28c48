/*
 * Builds tween records and hands them back as handles, and passes group commands on to the one
 * tween registry. To, Shake and Jump share MakeValueTween, which takes a record from the registry
 * and fills in the fields common to them; the caller then sets whatever its own kind needs before
 * wrapping the record in a Tween. Calls that create, update or seed go through Registry(), which
 * makes the registry when there is none, while kills, completions and queries about live tweens
 * report zero or false instead.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenRegistry.h"

#include <algorithm>

namespace engine
{
namespace
{
/// The registry, made on first use. Calls that may come from destructors at exit use Existing() instead.
detail::TweenRegistry& Registry()
{
    return detail::TweenRegistry::Instance();
}

// Record is named apart from Value because the shake and jump records are types of their own that
// both tween a Vector3.
template <class Record, class Value>
Record& MakeValueTween(TweenGetter<Value> getter, TweenSetter<Value> setter, const Value& endValue, float duration)
{
    Record& core = Registry().Create<Record>();
    core.m_getter = std::move(getter);
    core.m_setter = std::move(setter);
    core.m_endSetting = endValue;
    // A negative duration counts as zero, so -0.5 is stored as 0.
    core.m_duration = std::max(duration, 0.0f);
    return core;
}
} // namespace

// The type_identity_t wrappers keep the getter and setter out of template deduction: T comes from
// endValue alone, so plain lambdas can be passed without naming the type.
template <TweenValue T>
Tween Tweens::To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter,
                 const T& endValue, float duration)
{
    return Tween(
        MakeValueTween<detail::ValueTweenCore<T>, T>(std::move(getter), std::move(setter), endValue, duration));
}

// The template's body is visible only here, so other source files link against these five
// instantiations. A new kind of TweenValue needs its own line.
template Tween Tweens::To<float>(TweenGetter<float>, TweenSetter<float>, const float&, float);
template Tween Tweens::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, const Vector2&, float);
template Tween Tweens::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, const Vector3&, float);
template Tween Tweens::To<Quaternion>(TweenGetter<Quaternion>, TweenSetter<Quaternion>, const Quaternion&, float);
template Tween Tweens::To<Color>(TweenGetter<Color>, TweenSetter<Color>, const Color&, float);

Tween Tweens::ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha, float duration)
{
    // The colour is read again on every step, so a tween of its other channels can run alongside.
    TweenGetter<float> alpha = [getter] { return getter().a; };
    TweenSetter<float> setAlpha = [getter, setter](const float& a) { setter(getter().WithAlpha(a)); };
    return To<float>(std::move(alpha), std::move(setAlpha), endAlpha, duration);
}

Tween Tweens::Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration, const Vector3& strength,
                    int vibrato, float randomness, bool snapping, bool fadeOut)
{
    auto& core = MakeValueTween<detail::ShakeTweenCore, Vector3>(std::move(getter), std::move(setter), Vector3::zero(),
                                                                 duration);
    core.m_ease = Ease::Linear;
    core.m_snapping = snapping;
    // Takes the clamped m_duration, not the raw argument. The registry's generator is handed over
    // now, so SetRandomSeed has to come before Shake to influence its path.
    core.MakePath(core.m_duration, strength, vibrato, randomness, fadeOut, Registry().Random());
    return Tween(core);
}

Tween Tweens::Jump(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& endValue, float jumpPower,
                   int numJumps, float duration, bool snapping)
{
    auto& core =
        MakeValueTween<detail::JumpTweenCore, Vector3>(std::move(getter), std::move(setter), endValue, duration);
    core.m_power = jumpPower;
    // At least one hop: 0 or -3 jumps become 1.
    core.m_jumps = std::max(numJumps, 1);
    core.m_snapping = snapping;
    return Tween(core);
}

engine::Sequence Tweens::Sequence()
{
    return engine::Sequence(Registry().Create<detail::SequenceCore>());
}

int Tweens::Kill(const void* target, bool complete)
{
    auto* registry = detail::TweenRegistry::Existing();
    return registry ? registry->KillTarget(target, complete) : 0;
}
int Tweens::Complete(const void* target)
{
    auto* registry = detail::TweenRegistry::Existing();
    return registry ? registry->CompleteTarget(target) : 0;
}
int Tweens::KillAll(bool complete)
{
    auto* registry = detail::TweenRegistry::Existing();
    return registry ? registry->KillAll(complete) : 0;
}
bool Tweens::IsTweening(const void* target)
{
    const auto* registry = detail::TweenRegistry::Existing();
    return registry && registry->IsTweening(target);
}
int Tweens::ActiveCount()
{
    const auto* registry = detail::TweenRegistry::Existing();
    return registry ? registry->ActiveCount() : 0;
}
void Tweens::Update(float deltaTime, float unscaledDeltaTime)
{
    Registry().Update(deltaTime, unscaledDeltaTime);
}
void Tweens::Initialize()
{
    // Asking for the registry is enough, since that creates it.
    Registry();
}
void Tweens::SetRandomSeed(std::uint32_t seed)
{
    Registry().Random().seed(seed);
}
std::size_t Tweens::RecordCount()
{
    return Registry().RecordCount();
}

} // namespace engine
