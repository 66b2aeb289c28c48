#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine
{

/// How one character is drawn at one pixel size; all lengths in pixels, y up.
struct Glyph
{
    /// The texture holding the glyph's picture, nullptr for blanks (a space) or a font that measures only.
    const Texture* texture = nullptr;
    /// The picture's place in `texture`, in texture coordinates.
    Rect uv;
    /// The picture's bottom-left corner relative to the pen on the baseline, and its size.
    Rect box;
    /// How far the pen moves on.
    float advance = 0.0f;
};

/// A typeface the backend renders (it caches glyph pictures per pixel size). Main thread only.
class Font
{
public:
    virtual ~Font() = default;
    /// The glyph of a code point; a font without it gives its replacement glyph. Never nullptr; the
    /// reference stays valid as long as the font.
    virtual const Glyph& GetGlyph(char32_t codePoint, int pixelSize) = 0;
    /// Height above the baseline of the tallest letters.
    virtual float Ascent(int pixelSize) const = 0;
    /// Depth below the baseline (a positive number).
    virtual float Descent(int pixelSize) const = 0;
    /// Distance between the baselines of two lines.
    virtual float LineHeight(int pixelSize) const = 0;
};

} // namespace engine
