/*
 * Turns a linear progress from 0 to 1 into an eased one, and converts eases to and from their
 * names. EvaluateEase clamps the progress, fills in defaults for the curve parameters and picks
 * the formula, using the helpers above it for the longer curves. These helpers rely on that
 * preparation: a period above 0 and a progress within 0..1. The Back and Elastic curves leave the
 * range 0..1 on their way, so callers must accept values outside it.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace engine
{
namespace
{
constexpr float HALF_PI = Mathf::PI * 0.5f;
constexpr float TWO_PI = Mathf::PI * 2.0f;

// Four parabolas with the same steepness, each shifted to its own lowest point. As n equals d * d,
// the first reaches 1 at t = 1 / d, and the floors 0.75, 0.9375 and 0.984375 make the others meet
// at 1 too. For t = 0.5 the second applies: 0.5 - 0.5455 = -0.0455, which gives 0.0156 + 0.75 =
// 0.7656.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// Penner's phase shift of the elastic curves, which keeps them continuous at their ends; an amplitude
/// below 1 becomes 1.
float ElasticPhase(float& a, float p)
{
    // Raising a to 1 through the reference also changes the caller's copy, which scales the wave
    // with it. It keeps 1 / a within the domain of asin below; for a = 2 and p = 0.3 the shift is
    // 0.3 / 12 = 0.025.
    if (a < 1.0f)
    {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / TWO_PI * std::asin(1.0f / a);
}

/// Penner's elastic out with amplitude a and period p.
float OutElastic(float t, float a, float p)
{
    if (t <= 0.0f) return 0.0f;
    // The decaying wave still has a small remainder at t = 1, up to a / 1024, so the end value is
    // returned directly.
    if (t >= 1.0f) return 1.0f;
    const float s = ElasticPhase(a, p);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * TWO_PI / p) + 1.0f;
}

float InElastic(float t, float a, float p)
{
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = ElasticPhase(a, p);
    t -= 1.0f;
    return -(a * std::exp2(10.0f * t) * std::sin((t - s) * TWO_PI / p));
}

float InOutElastic(float t, float a, float p)
{
    // Each half runs on a doubled t, so a period of 0.45 takes up 0.225 of the whole ease.
    if (t < 0.5f) return 0.5f * InElastic(t * 2.0f, a, p);
    return 0.5f + 0.5f * OutElastic(t * 2.0f - 1.0f, a, p);
}

float InBack(float t, float s)
{
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s)
{
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float InOutBack(float t, float s)
{
    // Each half is scaled by 0.5, which would halve the overshoot as well; the larger s brings it
    // back to about 0.1 for the default.
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

/// In, Out and InOut of the power curves t^n.
float InPow(float t, int n)
{
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n)
{
    return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}
// The second half mirrors the first, and both give 0.5 in the middle. For n = 3, t = 0.25 gives
// 0.0625 and t = 0.75 gives 0.9375.
float InOutPow(float t, int n)
{
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, static_cast<float>(n));
    return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, static_cast<float>(n));
}

// Indexed by the value of the enum, so the order must match Ease exactly. The assertion below
// compares only the count up to InOutBounce; two swapped names would still compile.
constexpr std::array<std::string_view, 31> NAMES = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
static_assert(NAMES.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

} // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period)
{
    t = Mathf::Clamp01(t);
    // One argument serves two curve families with different defaults, so both readings are
    // prepared here. An overshoot of exactly 0 cannot be asked for, because it selects the
    // default.
    const float overshoot = overshootOrAmplitude > 0.0f ? overshootOrAmplitude : DEFAULT_BACK_OVERSHOOT;
    const float amplitude = overshootOrAmplitude > 0.0f ? overshootOrAmplitude : 1.0f;
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine: return std::sin(t * HALF_PI);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // At t = 0 the power would give 1 / 1024 instead of 0; the other Expo cases guard their ends
    // for the same reason.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt((2.0f - t) * t);
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                        : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return OutBack(t, overshoot);
    case Ease::InOutBack: return InOutBack(t, overshoot);
    case Ease::InElastic: return InElastic(t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic: return InOutElastic(t, amplitude, period > 0.0f ? period : 0.45f);
    // The In bounce is the Out bounce turned round in both time and value.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
    }
    // Reached only by a value that is no enumerator; it then acts as Linear.
    return t;
}

std::string_view EaseName(Ease ease)
{
    // A negative enum value becomes a huge index here, so the one comparison below covers both
    // ends of the table.
    const auto index = static_cast<std::size_t>(ease);
    return index < NAMES.size() ? NAMES[index] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name)
{
    for (std::size_t i = 0; i < NAMES.size(); ++i)
    {
        if (NAMES[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

} // namespace engine
