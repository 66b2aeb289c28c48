#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine
{

/// Where a mesh stands: scale first, then rotation, then position.
struct Pose
{
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();

    Vector3 Apply(const Vector3& p) const { return position + rotation * Vector3::Scale(scale, p); }
    /// This pose placed inside `parent` (exact for uniform scales).
    Pose Within(const Pose& parent) const
    {
        return {parent.Apply(position), parent.rotation * rotation, Vector3::Scale(parent.scale, scale)};
    }
};

} // namespace engine
