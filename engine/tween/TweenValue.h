#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <concepts>

namespace engine
{

/// The kinds of value a tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color>;

/// How a tween moves each kind of value: in a straight line (rotations along the shorter arc), and how
/// a relative end value and the repeats of an incremental loop add up.
template <TweenValue T> struct TweenValueTraits
{
    static T Lerp(const T& a, const T& b, float t) { return T::LerpUnclamped(a, b, t); }
    /// `base` moved on by `times` times the change from `from` to `to`.
    static T Step(const T& base, const T& from, const T& to, float times) { return base + (to - from) * times; }
    static T Add(const T& base, const T& by) { return base + by; }
};

template <> struct TweenValueTraits<float>
{
    static float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
    static float Step(float base, float from, float to, float times) { return base + (to - from) * times; }
    static float Add(float base, float by) { return base + by; }
};

template <> struct TweenValueTraits<Color>
{
    static Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
    static Color Step(const Color& base, const Color& from, const Color& to, float times)
    {
        return {base.r + (to.r - from.r) * times, base.g + (to.g - from.g) * times, base.b + (to.b - from.b) * times,
                base.a + (to.a - from.a) * times};
    }
    static Color Add(const Color& base, const Color& by)
    {
        return {base.r + by.r, base.g + by.g, base.b + by.b, base.a + by.a};
    }
};

template <> struct TweenValueTraits<Quaternion>
{
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t)
    {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Step(const Quaternion& base, const Quaternion& from, const Quaternion& to, float times)
    {
        const Quaternion turn = to * from.Inverse();
        Quaternion result = base;
        for (int i = 0; i < static_cast<int>(times); ++i) result = turn * result;
        return result;
    }
    /// A relative rotation turns on from the start about the object's own axes.
    static Quaternion Add(const Quaternion& base, const Quaternion& by) { return base * by; }
};

} // namespace engine
