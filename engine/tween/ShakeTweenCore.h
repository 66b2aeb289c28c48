#pragma once

#include "engine/tween/ValueTweenCore.h"

#include <random>
#include <vector>

namespace engine::detail
{

/// Shakes a position about where it stood when the shake started, through a path of random points
/// made when the shake is created.
class ShakeTweenCore final : public ValueTweenCore<Vector3>
{
public:
    /// Makes the path: `vibrato` points a second (at least two), each turned away from the opposite of
    /// the one before by up to `randomness` degrees, scaled per axis by `strength` and, with `fadeOut`,
    /// shrinking to nothing; the last point is the start.
    void MakePath(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                  std::minstd_rand& random);

    bool m_snapping = false;
    /// Offsets from the start position, reached at equal steps of the eased time.
    std::vector<Vector3> m_path;

    void Reset() override;

protected:
    Vector3 Evaluate(float eased, int loop) const override;
};

} // namespace engine::detail
