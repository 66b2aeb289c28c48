#pragma once

#include "engine/math/Vector3.h"

namespace engine
{

class Collider;
class Collider2D;

/// Where a ray met a 3D collider.
struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

/// Where a ray met a flat (2D) collider; `fraction` is the share of the ray's length travelled.
struct RaycastHit2D
{
    Collider2D* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
    float fraction = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
