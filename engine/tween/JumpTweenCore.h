#pragma once

#include "engine/tween/ValueTweenCore.h"

namespace engine::detail
{

/// Moves a position to its end value in a straight line while it hops up and down along world up:
/// `m_jumps` arcs, each `m_power` high.
class JumpTweenCore final : public ValueTweenCore<Vector3>
{
public:
    float m_power = 0.0f;
    int m_jumps = 1;
    bool m_snapping = false;

    void Reset() override;

protected:
    Vector3 Evaluate(float eased, int loop) const override;
};

} // namespace engine::detail
