#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace uiart
{

using engine::Color;

/// RGBA pixels kept premultiplied in floats while drawing, so that layered blending stays exact;
/// exported as straight-alpha RGBA8.
class Image
{
public:
    Image(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// Lays `color` (straight alpha) over the pixel with the given extra opacity, source-over.
    void Blend(int x, int y, const Color& color, float opacity);
    /// Multiplies the pixel, colour and alpha, by `factor`.
    void Fade(int x, int y, float factor);
    /// A copy scaled to the given size by averaging, for thumbnails.
    Image Resized(int width, int height) const;
    /// The pixel as straight-alpha colour.
    Color At(int x, int y) const;
    /// From rows of straight-alpha RGBA8 bytes, as `ToRgba8` writes them.
    static Image FromRgba8(int width, int height, const std::uint8_t* bytes, int pitch);
    /// Rows top to bottom, four bytes R, G, B, A per pixel.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    struct Premultiplied
    {
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    };

    int m_width;
    int m_height;
    std::vector<Premultiplied> m_pixels;
};

} // namespace uiart
