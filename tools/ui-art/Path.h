#pragma once

#include "tools/ui-art/Shape.h"
#include "tools/ui-art/Shapes.h"

#include <vector>

namespace uiart
{

/// An outline made of lines and quadratic curves, flattened into polygons as it is built.
class Path
{
public:
    Path& MoveTo(Vector2 p);
    Path& LineTo(Vector2 p);
    /// A quadratic curve from the current point through the pull of `control` to `to`.
    Path& QuadTo(Vector2 control, Vector2 to);
    Path& Close();

    /// The closed contours as one filled region (even-odd).
    Shape Fill() const;
    /// Every contour as a line of `width` pixels, closed contours joined round at their start.
    Shape Stroke(float width) const;

private:
    struct Piece
    {
        shapes::Contour points;
        bool closed = false;
    };

    Piece& Current();

    std::vector<Piece> m_pieces;
};

} // namespace uiart
