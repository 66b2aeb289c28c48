/*
 * Builds the basic shapes, each as a function giving the signed distance from a point to the edge,
 * paired with a bounding box. Shape turns the distance into pixel coverage and combines shapes by
 * it, so the values must be in pixels and negative inside. The box must enclose the whole region,
 * because Union uses it to skip parts that are too far away. Star and Heart are assembled from the
 * simpler shapes here. Angles are in radians and grow clockwise on screen, as y points down.
 */
#include "tools/ui-art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace uiart::shapes
{
namespace
{

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b)
{
    const Vector2 e = b - a;
    const Vector2 w = p - a;
    const float lengthSq = Dot(e, e);
    // Clamping makes points beyond an end measure to that end: from (13, 4) to the segment (0,
    // 0)-(10, 0) the distance is 5. A segment of zero length counts as its start point, which
    // avoids dividing by zero.
    const float t = lengthSq > 0.0f ? std::clamp(Dot(w, e) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return (w - e * t).magnitude();
}

Bounds BoxAround(Vector2 centre, float rx, float ry)
{
    return {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry};
}

} // namespace

Shape Circle(Vector2 centre, float radius)
{
    return {[centre, radius](Vector2 p) { return (p - centre).magnitude() - radius; },
            BoxAround(centre, radius, radius)};
}

// The distance is an estimate that holds well near the edge and is exact on the axes; both radii
// must be above zero.
Shape Ellipse(Vector2 centre, Vector2 radii)
{
    return {[centre, radii](Vector2 p) {
                const Vector2 d = p - centre;
                const float k0 = Vector2{d.x / radii.x, d.y / radii.y}.magnitude();
                const float k1 = Vector2{d.x / (radii.x * radii.x), d.y / (radii.y * radii.y)}.magnitude();
                // At the centre both terms are zero, so the distance to the nearest edge is given
                // directly.
                if (k1 <= 0.0f) return -std::min(radii.x, radii.y);
                // `k0` is 1 on the edge, and dividing by `k1` turns the excess into pixels. With
                // radii 10 and 5, the point 20 to the right has k0 2 and k1 0.2, which gives 10.
                return k0 * (k0 - 1.0f) / k1;
            },
            BoxAround(centre, radii.x, radii.y)};
}

Shape RoundedRect(Vector2 topLeft, Vector2 size, float radius)
{
    const Vector2 half = size * 0.5f;
    const Vector2 centre = topLeft + half;
    // A corner cannot be rounder than half the shorter side: 30 on a 100 by 40 box becomes 20.
    // Zero leaves the corners square.
    radius = std::min({radius, half.x, half.y});
    return {[centre, half, radius](Vector2 p) {
                const float qx = std::fabs(p.x - centre.x) - half.x + radius;
                const float qy = std::fabs(p.y - centre.y) - half.y + radius;
                const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.magnitude();
                // The first term measures points outside the inner box, the second those within
                // it; one of them is zero. At the centre of that 100 by 40 box the result is 0 + 0
                // - 20 = -20, the distance to the long sides.
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y}};
}

Shape Capsule(Vector2 from, Vector2 to, float radius)
{
    const Bounds box{std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius, std::max(from.x, to.x) + radius,
                     std::max(from.y, to.y) + radius};
    return {[from, to, radius](Vector2 p) { return SegmentDistance(p, from, to) - radius; }, box};
}

Shape Ring(Vector2 centre, float radius, float width)
{
    const float half = width * 0.5f;
    return {[centre, radius, half](Vector2 p) { return std::fabs((p - centre).magnitude() - radius) - half; },
            BoxAround(centre, radius + half, radius + half)};
}

// The band runs clockwise from `startAngle` and `width` is centred on `radius`. `sweep` must be
// positive, since it is compared with an angle wrapped into 0 to one turn.
Shape Arc(Vector2 centre, float radius, float width, float startAngle, float sweep)
{
    const float half = width * 0.5f;
    const Vector2 a = centre + Vector2{std::cos(startAngle), std::sin(startAngle)} * radius;
    const Vector2 b = centre + Vector2{std::cos(startAngle + sweep), std::sin(startAngle + sweep)} * radius;
    return {[=](Vector2 p) {
                const Vector2 d = p - centre;
                float angle = std::atan2(d.y, d.x) - startAngle;
                angle -= TWO_PI * std::floor(angle / TWO_PI);
                if (angle <= sweep) return std::fabs(d.magnitude() - radius) - half;
                // Past the sweep the nearest end point counts, which gives the arc round caps.
                return std::min((p - a).magnitude(), (p - b).magnitude()) - half;
            },
            BoxAround(centre, radius + half, radius + half)};
}

Shape Polygon(std::vector<Contour> contours)
{
    // Starts inside out, so the first vertex replaces all four limits.
    Bounds box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Contour& contour : contours)
        for (Vector2 v : contour) box = box.United({v.x, v.y, v.x, v.y});
    return {[contours = std::move(contours)](Vector2 p) {
                float best = std::numeric_limits<float>::max();
                bool inside = false;
                for (const Contour& contour : contours)
                {
                    // `j` trails `i` by one and starts at the last vertex, so a contour closes
                    // itself without repeating its first point.
                    for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++)
                    {
                        const Vector2 a = contour[j];
                        const Vector2 b = contour[i];
                        best = std::min(best, SegmentDistance(p, a, b));
                        // Counts edges crossed by a ray to the right. The strict comparison on
                        // both ends counts a shared vertex once and skips level edges, which would
                        // divide by zero. The count runs over all contours: in a square 0 to 10
                        // with an inner square 3 to 7, the point (5, 5) crosses two edges and is
                        // outside, 2 pixels from the hole's edge.
                        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                            inside = !inside;
                    }
                }
                return inside ? -best : best;
            },
            box};
}

Shape Polygon(Contour contour)
{
    return Polygon(std::vector<Contour>{std::move(contour)});
}

Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points)
{
    Contour contour;
    const float step = std::numbers::pi_v<float> / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i)
    {
        // Starts straight up and alternates tip and notch: five points give ten vertices, 36
        // degrees apart.
        const float angle = -std::numbers::pi_v<float> / 2.0f + step * static_cast<float>(i);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        contour.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * r);
    }
    return Polygon(std::move(contour));
}

Shape Heart(Vector2 centre, float width)
{
    // A square turned by 45 degrees with a half disc on each upper side: the lobes meet the
    // sides tangentially, so the outline has no kinks except the tip and the notch.
    const float side = width / (1.0f + std::numbers::sqrt2_v<float> * 0.5f);
    const float diag = side * std::numbers::sqrt2_v<float>;
    // The lobe centres lie three quarters of the diagonal above the tip and the lobes rise another
    // half side. A width of 88 gives a side of about 51.5, a diagonal of 72.9 and a height of
    // 80.4; halving that centres the heart on `centre`.
    const float height = diag * 0.75f + side * 0.5f;
    const Vector2 tip = centre + Vector2{0.0f, height * 0.5f};
    const Vector2 top = tip - Vector2{0.0f, diag};
    const Vector2 left = tip + Vector2{-diag * 0.5f, -diag * 0.5f};
    const Vector2 right = tip + Vector2{diag * 0.5f, -diag * 0.5f};
    const float lobe = side * 0.5f;
    return Polygon(Contour{tip, left, top, right})
        .Union(Circle((left + top) * 0.5f, lobe))
        .Union(Circle((right + top) * 0.5f, lobe));
}

// Fills between the curve `top` and the level `bottom`, from x0 to x1. `top` is also called for x
// outside that range, so it must give a usable value there.
Shape Below(std::function<float(float)> top, float x0, float x1, float bottom)
{
    float highest = bottom;
    // Finds the upper limit of the box by sampling once per pixel; the smallest y is the highest
    // point.
    for (float x = x0; x <= x1; x += 1.0f) highest = std::min(highest, top(x));
    return {[top = std::move(top), x0, x1, bottom](Vector2 p) {
                const float y = top(p.x);
                const float slope = (top(p.x + 0.5f) - top(p.x - 0.5f));
                // Turns the vertical gap into an approximate distance at right angles to the
                // curve: on a slope of 1, a gap of 10 counts as about 7.1.
                const float edge = (y - p.y) / std::sqrt(1.0f + slope * slope);
                return std::max({edge, p.y - bottom, x0 - p.x, p.x - x1});
            },
            {x0, highest, x1, bottom}};
}

// Needs at least one point for the box and two to draw anything. Taking the nearest segment gives
// round ends and joins.
Shape Polyline(const std::vector<Vector2>& points, float width)
{
    const float half = width * 0.5f;
    Bounds box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vector2 v : points) box = box.United({v.x, v.y, v.x, v.y});
    return {[points, half](Vector2 p) {
                float best = std::numeric_limits<float>::max();
                for (std::size_t i = 1; i < points.size(); ++i)
                    best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
                return best - half;
            },
            box.Expanded(half)};
}

} // namespace uiart::shapes
