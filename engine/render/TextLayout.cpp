/*
 * Turns UTF-8 text into glyph images in a draw list, or only into its size. Measuring and
 * appending walk the lines, code points and advances in the same way, so both return the same size
 * for the same text. Each line is measured before it is drawn, because its alignment needs the
 * full width.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>

namespace engine
{

namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;

float LineWidth(Font& font, std::string_view line, int pixelSize)
{
    float width = 0.0f;
    // The call moves pos by at least one byte, so the loop ends on broken text too.
    for (std::size_t pos = 0; pos < line.size();)
        width += font.GetGlyph(TextLayout::NextCodePoint(line, pos), pixelSize).advance;
    return width;
}

/// Calls `perLine(line, index)` for every line of `text`.
template <class F> void ForEachLine(std::string_view text, F&& perLine)
{
    std::size_t index = 0;
    while (true)
    {
        const std::size_t end = text.find('\n');
        // Empty text still gives one empty line, and a newline at the end gives an empty last
        // line.
        perLine(text.substr(0, end), index++);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

Vector2 TextSize(Font& font, float widest, std::size_t lines, int pixelSize)
{
    // ForEachLine calls back at least once, so lines is 1 or more and the unsigned subtraction
    // cannot wrap.
    return {widest, font.Ascent(pixelSize) + font.Descent(pixelSize) +
                        static_cast<float>(lines - 1) * font.LineHeight(pixelSize)};
}
} // namespace

char32_t TextLayout::NextCodePoint(std::string_view text, std::size_t& pos)
{
    // There is no bounds check here: pos must be below text.size().
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0)
        extra = 1, cp = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, cp = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, cp = lead & 0x07;
    else
        return REPLACEMENT;
    for (int i = 0; i < extra; ++i)
    {
        // The offending byte is not consumed and gets decoded on the next call: C3 41 gives
        // U+FFFD, then 'A'.
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return REPLACEMENT;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t MIN_FOR_LENGTH[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80, for example, decodes to 0 with one extra byte, which is below 0x80 and so rejected.
    if (cp < MIN_FOR_LENGTH[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return REPLACEMENT;
    return cp;
}

Vector2 TextLayout::Measure(Font& font, std::string_view text, int pixelSize)
{
    float widest = 0.0f;
    std::size_t lines = 0;
    ForEachLine(text, [&](std::string_view line, std::size_t) {
        widest = std::max(widest, LineWidth(font, line, pixelSize));
        ++lines;
    });
    return TextSize(font, widest, lines, pixelSize);
}

Vector2 TextLayout::Append(DrawList& list, Font& font, std::string_view text, int pixelSize, const Vector2& anchor,
                           const Color& color, TextAlign align)
{
    float widest = 0.0f;
    std::size_t lines = 0;
    const float lineHeight = font.LineHeight(pixelSize);
    ForEachLine(text, [&](std::string_view line, std::size_t index) {
        const float width = LineWidth(font, line, pixelSize);
        widest = std::max(widest, width);
        ++lines;
        float penX = anchor.x - (align == TextAlign::Center ? width * 0.5f : align == TextAlign::Right ? width : 0.0f);
        // The anchor's y is the baseline of the first line; y points up, so further lines
        // subtract.
        const float baseline = anchor.y - static_cast<float>(index) * lineHeight;
        for (std::size_t pos = 0; pos < line.size();)
        {
            const Glyph& glyph = font.GetGlyph(NextCodePoint(line, pos), pixelSize);
            if (glyph.texture != nullptr && !glyph.box.empty())
                list.AddImage(*glyph.texture,
                              {penX + glyph.box.x, baseline + glyph.box.y, glyph.box.width, glyph.box.height}, color,
                              glyph.uv);
            // Glyphs that draw nothing still move the pen.
            penX += glyph.advance;
        }
    });
    return TextSize(font, widest, lines, pixelSize);
}

} // namespace engine
