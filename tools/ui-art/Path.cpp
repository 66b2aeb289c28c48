/*
 * Collects contours point by point and turns them into a filled or stroked Shape. MoveTo opens a
 * new piece, and the other building calls work on the latest one, so MoveTo has to come first.
 * Curves become short straight segments at once, so Fill and Stroke see only points.
 */
#include "tools/ui-art/Path.h"

#include <cassert>

namespace uiart
{
namespace
{

// Enough pieces per curve that a flattened 500-pixel bend deviates by well under a pixel.
constexpr int CURVE_STEPS = 24;

} // namespace

Path::Piece& Path::Current()
{
    assert(!m_pieces.empty() && "a path starts with MoveTo");
    return m_pieces.back();
}

Path& Path::MoveTo(Vector2 p)
{
    m_pieces.push_back({{p}, false});
    return *this;
}

Path& Path::LineTo(Vector2 p)
{
    Current().points.push_back(p);
    return *this;
}

Path& Path::QuadTo(Vector2 control, Vector2 to)
{
    shapes::Contour& points = Current().points;
    // Copied rather than referenced, because push_back below may move the points in memory. The
    // loop starts at 1 since this point is already stored, and step 24 lands exactly on `to`.
    const Vector2 from = points.back();
    for (int i = 1; i <= CURVE_STEPS; ++i)
    {
        const float t = static_cast<float>(i) / CURVE_STEPS;
        const float u = 1.0f - t;
        points.push_back(from * (u * u) + control * (2.0f * u * t) + to * (t * t));
    }
    return *this;
}

Path& Path::Close()
{
    Current().closed = true;
    return *this;
}

Shape Path::Fill() const
{
    // Open pieces and those with fewer than three points enclose no area and are left out.
    std::vector<shapes::Contour> contours;
    for (const Piece& piece : m_pieces)
        if (piece.closed && piece.points.size() >= 3) contours.push_back(piece.points);
    return shapes::Polygon(std::move(contours));
}

Shape Path::Stroke(float width) const
{
    std::vector<Shape> lines;
    for (const Piece& piece : m_pieces)
    {
        shapes::Contour points = piece.points;
        // Repeating the first point adds the closing segment, so a closed triangle strokes as four
        // points and three segments.
        if (piece.closed) points.push_back(points.front());
        if (points.size() >= 2) lines.push_back(shapes::Polyline(points, width));
    }
    assert(!lines.empty() && "a stroke needs at least one segment");
    Shape result = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) result = result.Union(lines[i]);
    return result;
}

} // namespace uiart
