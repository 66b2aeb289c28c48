#include "engine/tween/JumpTweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::detail
{

Vector3 JumpTweenCore::Evaluate(float eased, int loop) const
{
    Vector3 value = ValueTweenCore::Evaluate(eased, loop);
    // Each hop is a parabola over its share of the eased time: up fast, slow at the top, down fast.
    const float phase = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(m_jumps);
    const float hop = phase - std::floor(phase);
    value.y += m_power * 4.0f * hop * (1.0f - hop);
    if (m_snapping) value = Snapped(value);
    return value;
}

void JumpTweenCore::Reset()
{
    ValueTweenCore::Reset();
    m_power = 0.0f;
    m_jumps = 1;
    m_snapping = false;
}

} // namespace engine::detail
