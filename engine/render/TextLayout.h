#pragma once

#include "engine/render/DrawList.h"

#include <string_view>

namespace engine
{

/// Lays out UTF-8 text with a font's glyphs: lines split at '\n', each aligned on its own.
class TextLayout
{
public:
    /// The size the text takes: the widest line, and ascent + descent + a line height per further line.
    static Vector2 Measure(Font& font, std::string_view text, int pixelSize);
    /// Adds the glyphs to `list`; see `DrawList::AddText`.
    static Vector2 Append(DrawList& list, Font& font, std::string_view text, int pixelSize, const Vector2& anchor,
                          const Color& color, TextAlign align);
    /// The next code point from `text` at `pos`, moving `pos` past it; a broken sequence gives U+FFFD.
    static char32_t NextCodePoint(std::string_view text, std::size_t& pos);
};

} // namespace engine
