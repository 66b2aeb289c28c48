/*
 * Stores and combines pixels as floats whose colour is already multiplied by alpha. Blend is the
 * way colour enters, also for FromRgba8, and At is the way it leaves, dividing alpha out again,
 * also for ToRgba8. Resized and Fade work on the stored values directly, which is correct just
 * because they are premultiplied.
 */
#include "tools/ui-art/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace uiart
{
namespace
{

// Clamps first so that the result fits a byte, then rounds to nearest: 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// Both sizes must be positive. New pixels are zero in all four channels, which means fully
// transparent.
Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height)
{
    assert(width > 0 && height > 0);
}

void Image::Blend(int x, int y, const Color& color, float opacity)
{
    // Pixels outside are ignored here, so callers may draw over the edge. Fade and At have no such
    // check and need coordinates inside the image.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const float a = color.a * opacity;
    if (a <= 0.0f) return;
    Premultiplied& dst = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    const float keep = 1.0f - a;
    // White at 0.5 over a clear pixel stores 0.5 in all channels; over opaque black it stores grey
    // 0.5 with alpha 1.
    dst.r = color.r * a + dst.r * keep;
    dst.g = color.g * a + dst.g * keep;
    dst.b = color.b * a + dst.b * keep;
    dst.a = a + dst.a * keep;
}

void Image::Fade(int x, int y, float factor)
{
    Premultiplied& p = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    p.r *= factor;
    p.g *= factor;
    p.b *= factor;
    p.a *= factor;
}

Image Image::Resized(int width, int height) const
{
    Image out(width, height);
    const float sx = static_cast<float>(m_width) / width;
    const float sy = static_cast<float>(m_height) / height;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Average every source pixel whose centre falls inside the target pixel.
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            Premultiplied sum;
            for (int v = y0; v < y1 && v < m_height; ++v)
            {
                for (int u = x0; u < x1 && u < m_width; ++u)
                {
                    const Premultiplied& p = m_pixels[static_cast<std::size_t>(v) * m_width + u];
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            }
            const float n = static_cast<float>((x1 - x0) * (y1 - y0));
            // Averaging premultiplied values keeps clear pixels from tinting edges: opaque red
            // beside a clear pixel becomes red at half alpha, not dark red.
            out.m_pixels[static_cast<std::size_t>(y) * width + x] = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
        }
    }
    return out;
}

Color Image::At(int x, int y) const
{
    const Premultiplied& p = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    // Avoids dividing by zero; a clear pixel has no colour to recover.
    if (p.a <= 0.0f) return Color::clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

Image Image::FromRgba8(int width, int height, const std::uint8_t* bytes, int pitch)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
    {
        // `pitch` is the distance between rows in bytes and may be larger than width * 4 when rows
        // are padded.
        const std::uint8_t* row = bytes + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
        {
            const std::uint8_t* p = row + x * 4;
            image.Blend(x, y, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f), 1.0f);
        }
    }
    return image;
}

std::vector<std::uint8_t> Image::ToRgba8() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_pixels.size() * 4);
    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < m_width; ++x)
        {
            const Color c = At(x, y);
            // The rounded alpha decides, so a very faint pixel such as 0.001 also counts as
            // transparent and loses its colour.
            const std::uint8_t alpha = ToByte(c.a);
            // Fully transparent pixels are written as black so that PNG compresses them to nothing.
            bytes.push_back(alpha ? ToByte(c.r) : 0);
            bytes.push_back(alpha ? ToByte(c.g) : 0);
            bytes.push_back(alpha ? ToByte(c.b) : 0);
            bytes.push_back(alpha);
        }
    }
    return bytes;
}

} // namespace uiart
