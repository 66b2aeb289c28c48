#pragma once

#include "engine/math/Vector2.h"
#include "tools/ui-art/Bounds.h"

#include <functional>

namespace uiart
{

using engine::Vector2;

/// A filled region given by its signed distance in pixels (negative inside). Coverage of a pixel is
/// read from the distance at its centre, which gives clean anti-aliased edges without supersampling,
/// and boolean operations on regions become min and max of distances.
class Shape
{
public:
    using DistanceFn = std::function<float(Vector2)>;

    Shape(DistanceFn distance, Bounds bounds);

    float Distance(Vector2 p) const { return m_distance(p); }
    /// Share of the pixel whose centre is p that the shape covers, 0..1.
    float Coverage(Vector2 p) const;
    const Bounds& GetBounds() const { return m_bounds; }

    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Minus(const Shape& other) const;
    /// Grows the region by `by` pixels (shrinks for a negative value); rounds convex corners.
    Shape Inflated(float by) const;
    /// A band of `width` pixels centred on the outline.
    Shape Outlined(float width) const;
    Shape Translated(Vector2 by) const;
    /// Rotated by `radians` (clockwise on screen, y points down) about `pivot`.
    Shape Rotated(float radians, Vector2 pivot) const;
    Shape Scaled(float factor, Vector2 pivot) const;

private:
    DistanceFn m_distance;
    Bounds m_bounds;
};

} // namespace uiart
