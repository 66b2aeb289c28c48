#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Vosk
{

/// Easing and stepping functions and a small seeded generator. All members are static; the generator and
/// the scratch fields of StepToDesiredVector3 are shared state for the main thread only.
class Math
{
public:
    static constexpr std::uint32_t RANDIT_MAX = 0xFFFF;
    /// The generator's state: the seconds of the UTC clock times 65536 when the program starts.
    static std::uint32_t g_seed;
    static engine::Vector3 m_totV3;
    static float m_lenV3;

    /// Quintic smoothstep of t clamped to [0, 1]: flat at both ends.
    static float SmoothStep(float t);
    /// Cubic smoothstep of t clamped to [0, 1].
    static float SmoothStepFast(float t);
    static float SmoothIn(float t) { return SmoothStep(t); }
    static float SmoothOut(float t) { return SmoothStep(1.0f - t); }
    /// A fade-in from fStartIn over fInDelta, then a fade-out from fStartOut over fOutDelta; 0 outside.
    static float SmoothInOutFactor(float fTime, float fStartIn, float fInDelta, float fStartOut, float fOutDelta);

    /// The step to add to fCurr towards fDesired, at most fMaxStep either way.
    static float StepToDesiredValue(float fCurr, float fDesired, float fMaxStep);
    /// The step vector towards vDesired, at most fMaxStep long.
    static engine::Vector3 StepToDesiredVector3(const engine::Vector3& vCurr, const engine::Vector3& vDesired,
                                                float fMaxStep);
    /// The step colour towards cDesired over all four channels, at most fMaxStep long.
    static engine::Color StepToDesiredColor(const engine::Color& cCurr, const engine::Color& cDesired, float fMaxStep);

    /// The next value of the generator, in [0, 65535].
    static std::uint32_t RandomGet();
    /// Two draws as one 32-bit value, the first one the low half.
    static std::uint32_t RandomGetDword();
    /// In [0, 1], both ends reachable.
    static float RandomGetFloat();
    /// In [min, max], both ends included.
    static int RandomGetIntInRange(int min, int max);

    /// The remainder of fX / fY with the sign of fX.
    static float FloatMod(float fX, float fY);
};

} // namespace Vosk
