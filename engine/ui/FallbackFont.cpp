/*
 * Makes up glyph metrics from a character's class and the pixel size, and caches them per
 * character and size.
 */
#include "engine/ui/FallbackFont.h"

namespace engine::ui
{

FallbackFont& FallbackFont::Instance()
{
    static FallbackFont font;
    return font;
}

const Glyph& FallbackFont::GetGlyph(char32_t codePoint, int pixelSize)
{
    // The size takes the low 16 bits and the code point the bits above, so sizes must stay below
    // 65536 for keys to differ.
    const std::uint64_t key = (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint16_t>(pixelSize);
    auto [it, added] = m_glyphs.try_emplace(key);
    if (added)
    {
        const float size = static_cast<float>(pixelSize);
        float width = 0.62f; // letters and digits
        if (codePoint == U' ')
            width = 0.32f;
        else if (codePoint == U'i' || codePoint == U'l' || codePoint == U'.' || codePoint == U',')
            width = 0.28f;
        else if (codePoint >= U'A' && codePoint <= U'Z')
            width = 0.70f;
        // At 20 pixels a capital A advances 0.70 * 20 = 14 and its box is 0.73 * 20 = 14.6 high.
        it->second.advance = width * size;
        it->second.box = {0, 0, width * size, 0.73f * size};
    }
    return it->second;
}

} // namespace engine::ui
