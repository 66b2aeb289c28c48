#include "tools/ui-art/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace uiart
{

Shape::Shape(DistanceFn distance, Bounds bounds) : m_distance(std::move(distance)), m_bounds(bounds) {}

float Shape::Coverage(Vector2 p) const
{
    return std::clamp(0.5f - m_distance(p), 0.0f, 1.0f);
}

Shape Shape::Union(const Shape& other) const
{
    // Outside its box a shape is at least as far as the box, so a part whose box lies farther than
    // the distance found so far cannot change the result; long unions such as lettering skip most
    // of their parts.
    return {[a = m_distance, b = other.m_distance, boxB = other.m_bounds](Vector2 p) {
                const float da = a(p);
                const float toBox = boxB.DistanceTo(p.x, p.y);
                if (toBox > 0.0f && toBox >= da) return da;
                return std::min(da, b(p));
            },
            m_bounds.United(other.m_bounds)};
}

Shape Shape::Intersect(const Shape& other) const
{
    return {[a = m_distance, b = other.m_distance](Vector2 p) { return std::max(a(p), b(p)); },
            m_bounds.Intersected(other.m_bounds)};
}

Shape Shape::Minus(const Shape& other) const
{
    return {[a = m_distance, b = other.m_distance](Vector2 p) { return std::max(a(p), -b(p)); }, m_bounds};
}

Shape Shape::Inflated(float by) const
{
    return {[a = m_distance, by](Vector2 p) { return a(p) - by; }, m_bounds.Expanded(std::max(by, 0.0f))};
}

Shape Shape::Outlined(float width) const
{
    const float half = width * 0.5f;
    return {[a = m_distance, half](Vector2 p) { return std::fabs(a(p)) - half; }, m_bounds.Expanded(half)};
}

Shape Shape::Translated(Vector2 by) const
{
    return {[a = m_distance, by](Vector2 p) { return a(p - by); }, m_bounds.Moved(by.x, by.y)};
}

Shape Shape::Rotated(float radians, Vector2 pivot) const
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    auto rotate = [pivot](Vector2 p, float cs, float sn) {
        const Vector2 d = p - pivot;
        return Vector2{pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs};
    };
    Bounds rotated{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vector2 corner : {Vector2{m_bounds.minX, m_bounds.minY}, Vector2{m_bounds.maxX, m_bounds.minY},
                           Vector2{m_bounds.minX, m_bounds.maxY}, Vector2{m_bounds.maxX, m_bounds.maxY}})
    {
        const Vector2 r = rotate(corner, c, s);
        rotated = rotated.United({r.x, r.y, r.x, r.y});
    }
    // Sampling needs the inverse rotation: turn the pixel back into the shape's own frame.
    return {[a = m_distance, rotate, c, s](Vector2 p) { return a(rotate(p, c, -s)); }, rotated};
}

Shape Shape::Scaled(float factor, Vector2 pivot) const
{
    const Bounds b = m_bounds;
    const Bounds scaled{pivot.x + (b.minX - pivot.x) * factor, pivot.y + (b.minY - pivot.y) * factor,
                        pivot.x + (b.maxX - pivot.x) * factor, pivot.y + (b.maxY - pivot.y) * factor};
    return {[a = m_distance, factor, pivot](Vector2 p) { return a(pivot + (p - pivot) / factor) * factor; }, scaled};
}

} // namespace uiart
