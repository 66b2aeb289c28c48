#pragma once

#include "tools/ui-art/Image.h"
#include "tools/ui-art/Paint.h"
#include "tools/ui-art/Shape.h"

namespace uiart
{

/// Draws shapes into an image, in painter's order.
class Canvas
{
public:
    Canvas(int width, int height);

    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    const Image& GetImage() const { return m_image; }

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    /// A soft copy of the shape's silhouette, moved by `offset` and blurred by about `blur` pixels.
    /// With no offset it serves as an outer glow.
    void Shadow(const Shape& shape, const Color& color, Vector2 offset, float blur);
    /// A soft shade inside the shape along the edges that face away from `offset`.
    void InnerShadow(const Shape& shape, const Color& color, Vector2 offset, float blur);
    /// Keeps only what lies inside the shape, with soft edges.
    void ClipTo(const Shape& shape);
    /// Lays another image over this one at the given top-left corner, its colours multiplied by `tint`.
    void Draw(const Image& image, int left, int top, const Color& tint = Color::white());

private:
    struct Area
    {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    /// The pixels that a box touches, limited to the image.
    Area Clip(const Bounds& bounds) const;

    Image m_image;
};

} // namespace uiart
