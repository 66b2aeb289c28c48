/*
 * Easing curves, capped steps towards a target and a small random generator. The step functions
 * return the change to add, not the new value. The random functions all draw through RandomGet,
 * which advances the shared g_seed, so each draw shifts the sequence for later callers.
 */
#include "foundation/Math.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace Vosk
{
namespace
{
// Depends only on the second of the minute, so there are at most 60 starting seeds; the
// multiplication puts it in bits 16 and up, where RandomGet reads.
std::uint32_t SeedFromClock()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return static_cast<std::uint32_t>(utc.tm_sec % 60) * 65536u;
}

float Clamp01(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}
} // namespace

std::uint32_t Math::g_seed = SeedFromClock();
engine::Vector3 Math::m_totV3{0.0f, 0.0f, 0.0f};
float Math::m_lenV3 = 0.0f;

// Quintic ease with zero slope and curvature at both ends: 0.25 gives about 0.104, where
// SmoothStepFast gives about 0.156.
float Math::SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}

float Math::SmoothStepFast(float t)
{
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

float Math::SmoothInOutFactor(float fTime, float fStartIn, float fInDelta, float fStartOut, float fOutDelta)
{
    // Returning here also keeps a zero fInDelta or fOutDelta from reaching the divisions below.
    if (fTime <= fStartIn || fTime >= fStartOut + fOutDelta) return 0.0f;
    float a = 1.0f;
    if (fTime <= fStartIn + fInDelta) a = SmoothStep((fTime - fStartIn) / fInDelta);
    if (fTime >= fStartOut) a *= SmoothStep(1.0f - (fTime - fStartOut) / fOutDelta);
    return a;
}

float Math::StepToDesiredValue(float fCurr, float fDesired, float fMaxStep)
{
    const float d = fDesired - fCurr;
    if (d < -fMaxStep) return -fMaxStep;
    if (d > fMaxStep) return fMaxStep;
    return d;
}

engine::Vector3 Math::StepToDesiredVector3(const engine::Vector3& vCurr, const engine::Vector3& vDesired,
                                           float fMaxStep)
{
    m_totV3 = vDesired - vCurr;
    m_lenV3 = m_totV3.magnitude();
    // True only for a length of 0, which would otherwise divide 0 by 0.
    if (m_lenV3 < std::numeric_limits<float>::denorm_min()) return engine::Vector3::zero();
    return m_totV3 * (std::min(m_lenV3, fMaxStep) / m_lenV3);
}

engine::Color Math::StepToDesiredColor(const engine::Color& cCurr, const engine::Color& cDesired, float fMaxStep)
{
    engine::Color d(cDesired.r - cCurr.r, cDesired.g - cCurr.g, cDesired.b - cCurr.b, cDesired.a - cCurr.a);
    const float length = std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    if (length < std::numeric_limits<float>::denorm_min()) return {0.0f, 0.0f, 0.0f, 0.0f};
    if (fMaxStep < length)
    {
        const float scale = fMaxStep / length;
        return {d.r * scale, d.g * scale, d.b * scale, d.a * scale};
    }
    return d;
}

std::uint32_t Math::RandomGet()
{
    g_seed = g_seed * 1103515245u + 12345u;
    return (g_seed >> 16) & RANDIT_MAX;
}

std::uint32_t Math::RandomGetDword()
{
    // Drawn in its own statement to fix the order: the first draw becomes the low part.
    const std::uint32_t low = RandomGet();
    return low + (RandomGet() << 16);
}

float Math::RandomGetFloat()
{
    return static_cast<float>(RandomGet()) * (1.0f / static_cast<float>(RANDIT_MAX));
}

int Math::RandomGetIntInRange(int min, int max)
{
    const std::uint32_t r = RandomGet();
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    const double v = static_cast<double>(min) + std::trunc(span * (r * (1.0 / RANDIT_MAX)));
    // The largest draw can make the fraction 1: for 1 to 6 that is 1 + 6 = 7, brought back to 6
    // here.
    return v > static_cast<double>(max) ? max : static_cast<int>(v);
}

float Math::FloatMod(float fX, float fY)
{
    // The result takes the sign of fX: -1 by 3 gives -1, not 2.
    return std::fmod(fX, fY);
}

} // namespace Vosk
