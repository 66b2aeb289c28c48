#pragma once

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

#include <vector>

namespace engine
{

/// A solid shape on an object that rays can hit (no dynamics: scene geometry for ray queries). Enabled
/// colliders on active objects take part; `layer` (0..31) is matched against the query's mask.
class Collider : public Component
{
public:
    int layer = 0;
    /// The nearest hit along `ray` within `maxDistance`, if any.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    static const std::vector<Collider*>& all();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A flat shape in its object's x-y plane, for 2D scenes.
class Collider2D : public Component
{
public:
    int layer = 0;
    /// Whether the local point (in the object's plane) is inside.
    virtual bool OverlapLocalPoint(float x, float y) const = 0;
    /// Where the ray crosses the object's plane inside the shape.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit2D& hit) const;

    static const std::vector<Collider2D*>& all();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
