/*
 * Turns shapes into pixels by asking a shape how much of each pixel it covers and blending a
 * colour with that weight. Fills go straight to the image, while the two shadows first gather
 * coverage in a mask, blur it and then blend. Fills and shadows visit only a clipped box around
 * the shape.
 */
#include "tools/ui-art/Canvas.h"

#include "tools/ui-art/AlphaMask.h"

#include <algorithm>
#include <cmath>

namespace uiart
{
namespace
{

Vector2 Centre(int x, int y)
{
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

// How far past its nominal radius a blur still shows.
float BlurReach(float blur)
{
    // The three box passes spread a pixel by about 1.5 times the blur: 8 gives three passes of 4,
    // so 12 pixels, and the 14 returned leaves 2 spare.
    return blur * 1.5f + 2.0f;
}

} // namespace

Canvas::Canvas(int width, int height) : m_image(width, height) {}

Canvas::Area Canvas::Clip(const Bounds& bounds) const
{
    // One pixel is added on each side and the end is exclusive: a box from 10.2 to 20.4 gives
    // columns 9 to 21. A box well off the image gives an end before its start.
    Area area;
    area.x0 = std::max(0, static_cast<int>(std::floor(bounds.minX)) - 1);
    area.y0 = std::max(0, static_cast<int>(std::floor(bounds.minY)) - 1);
    area.x1 = std::min(Width(), static_cast<int>(std::ceil(bounds.maxX)) + 1);
    area.y1 = std::min(Height(), static_cast<int>(std::ceil(bounds.maxY)) + 1);
    return area;
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity)
{
    const Area area = Clip(shape.GetBounds());
    for (int y = area.y0; y < area.y1; ++y)
    {
        for (int x = area.x0; x < area.x1; ++x)
        {
            const Vector2 p = Centre(x, y);
            const float coverage = shape.Coverage(p);
            if (coverage > 0.0f) m_image.Blend(x, y, paint.At(p), coverage * opacity);
        }
    }
}

void Canvas::Shadow(const Shape& shape, const Color& color, Vector2 offset, float blur)
{
    const Area area = Clip(shape.GetBounds().Moved(offset.x, offset.y).Expanded(BlurReach(blur)));
    // A negative extent must not reach the mask, which would turn it into a huge unsigned size.
    if (area.x1 <= area.x0 || area.y1 <= area.y0) return;
    AlphaMask mask(area.x1 - area.x0, area.y1 - area.y0);
    // Sampling the shape at the pixel minus `offset` moves the silhouette by plus `offset`.
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            mask.At(x, y) = shape.Coverage(Centre(area.x0 + x, area.y0 + y) - offset);
    mask.Blur(blur);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) m_image.Blend(area.x0 + x, area.y0 + y, color, mask.At(x, y));
}

void Canvas::InnerShadow(const Shape& shape, const Color& color, Vector2 offset, float blur)
{
    const Area area = Clip(shape.GetBounds());
    if (area.x1 <= area.x0 || area.y1 <= area.y0) return;
    // The mask reaches past the area so that the blur pulls in darkness from outside the shape.
    const int margin =
        static_cast<int>(std::ceil(BlurReach(blur) + std::max(std::fabs(offset.x), std::fabs(offset.y))));
    // Blur 8 with offset (0, 4) gives a margin of 14 + 4 = 18 on each side. Without it, the
    // emptiness beyond the mask would lighten the shade at the edges.
    AlphaMask mask(area.x1 - area.x0 + 2 * margin, area.y1 - area.y0 + 2 * margin);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            mask.At(x, y) = 1.0f - shape.Coverage(Centre(area.x0 + x - margin, area.y0 + y - margin) - offset);
    mask.Blur(blur);
    for (int y = area.y0; y < area.y1; ++y)
    {
        for (int x = area.x0; x < area.x1; ++x)
        {
            const float inside = shape.Coverage(Centre(x, y));
            if (inside > 0.0f) m_image.Blend(x, y, color, inside * mask.At(x - area.x0 + margin, y - area.y0 + margin));
        }
    }
}

void Canvas::ClipTo(const Shape& shape)
{
    // The whole image is visited, since pixels far from the shape have to be faded out as well.
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) m_image.Fade(x, y, shape.Coverage(Centre(x, y)));
}

void Canvas::Draw(const Image& image, int left, int top, const Color& tint)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) m_image.Blend(left + x, top + y, image.At(x, y) * tint, 1.0f);
}

} // namespace uiart
