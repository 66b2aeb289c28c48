#pragma once

#include "tools/ui-art/Shape.h"

#include <functional>
#include <vector>

namespace uiart::shapes
{

using Contour = std::vector<Vector2>;

Shape Circle(Vector2 centre, float radius);
/// An ellipse; its distance is a close approximation near the outline, which is all coverage needs.
Shape Ellipse(Vector2 centre, Vector2 radii);
/// A rectangle from its top-left corner and size, corners rounded by `radius`.
Shape RoundedRect(Vector2 topLeft, Vector2 size, float radius);
/// A segment with round ends, `radius` pixels thick on each side.
Shape Capsule(Vector2 from, Vector2 to, float radius);
Shape Ring(Vector2 centre, float radius, float width);
/// Part of a ring with round ends, from `startAngle` turning clockwise on screen by `sweep` radians
/// (angle 0 points right, a quarter turn points down).
Shape Arc(Vector2 centre, float radius, float width, float startAngle, float sweep);
/// Closed polygons, filled by the even-odd rule so that an inner contour cuts a hole.
Shape Polygon(std::vector<Contour> contours);
Shape Polygon(Contour contour);
/// A star with `points` tips; the first tip points straight up.
Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points);
/// A heart `width` pixels wide whose centre of mass sits near `centre`.
Shape Heart(Vector2 centre, float width);
/// The ground under a curve y = top(x) between x0 and x1, down to `bottom`; for hills and waves.
/// The curve should be smooth: the distance is taken along the local slope.
Shape Below(std::function<float(float)> top, float x0, float x1, float bottom);
/// Round-capped segments through the points, one line of `width` pixels.
Shape Polyline(const std::vector<Vector2>& points, float width);

} // namespace uiart::shapes
