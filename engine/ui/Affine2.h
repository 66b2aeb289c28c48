#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

/// A 2D affine map (the screen-plane part of a transform chain): p' = (a·x + c·y + tx, b·x + d·y + ty).
/// Widgets are drawn and hit-tested through it; z and tilts out of the screen plane are projected away.
struct Affine2
{
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    /// False for a map that squashes the plane to a line (a zero scale): nothing can be hit through it.
    bool Invert(Affine2& out) const
    {
        const float det = Determinant();
        if (det > -1e-12f && det < 1e-12f) return false;
        const float inv = 1.0f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
    /// The length one local unit along y takes (text sizes follow it).
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    /// The smallest screen rectangle holding the mapped rectangle.
    Rect Bounds(const Rect& r) const
    {
        const Vector2 p[4] = {Apply({r.xMin(), r.yMin()}), Apply({r.xMax(), r.yMin()}), Apply({r.xMax(), r.yMax()}),
                              Apply({r.xMin(), r.yMax()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vector2& q : p)
        {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    /// The local map of one transform: translate, rotate, scale.
    static Affine2 Local(const Transform& t)
    {
        const Vector3 s = t.localScale();
        const Vector3 ex = t.localRotation() * Vector3{s.x, 0, 0};
        const Vector3 ey = t.localRotation() * Vector3{0, s.y, 0};
        const Vector3 p = t.localPosition();
        return {ex.x, ex.y, ey.x, ey.y, p.x, p.y};
    }
    /// The map from `t`'s local space to the world, through all its parents.
    static Affine2 World(const Transform& t)
    {
        const Transform* parent = t.parent();
        return parent ? World(*parent) * Local(t) : Local(t);
    }
};

} // namespace engine::ui
