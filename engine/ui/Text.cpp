/*
 * Breaks a string into lines for the widget's rectangle, measures it and adds it to the draw list.
 * CurrentLayout is the centre: it wraps the text, searches for a best-fit size if asked, and
 * caches the result, which drawing, lines and preferred height all read. Layout works in canvas
 * units; Draw alone converts to screen pixels. Font, text and rectangle are compared on each call,
 * so setters need not mark anything as changed.
 */
#include "engine/ui/Text.h"

#include "engine/render/RenderResources.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/FallbackFont.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

float MeasureLine(Font& font, std::string_view line, int size)
{
    float width = 0.0f;
    // NextCodePoint moves pos past the character it reads, which is what ends this loop.
    for (std::size_t pos = 0; pos < line.size();)
        width += font.GetGlyph(TextLayout::NextCodePoint(line, pos), size).advance;
    return width;
}

Text::Text(std::string text, int size) : fontSize(size), resizeTextMaxSize(size), m_text(std::move(text)) {}

Font& Text::activeFont() const
{
    if (font) return *font;
    if (IRenderResources* resources = RenderResources::Get())
        if (Font* f = resources->DefaultFont()) return *f;
    return FallbackFont::Instance();
}

// Fills out with at least one line, even for empty text, and keeps empty paragraphs as empty
// lines. If each character is 20 wide and the width is 100, "aa bb cc" becomes "aa bb" (exactly
// 100) and "cc".
void Text::Wrap(Font& f, int size, float width, std::vector<std::string>& out) const
{
    out.clear();
    std::string_view rest = m_text;
    while (true)
    {
        const std::size_t newline = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, newline);
        if (!wrap || MeasureLine(f, paragraph, size) <= width)
            out.emplace_back(paragraph);
        else
        {
            // Greedy: as many words as fit; a word longer than the line stands alone.
            std::string line;
            std::size_t start = 0;
            // Start may equal the size after a trailing space; that last empty word keeps the
            // space in the line.
            while (start <= paragraph.size())
            {
                std::size_t end = paragraph.find(' ', start);
                if (end == std::string_view::npos) end = paragraph.size();
                const std::string_view word = paragraph.substr(start, end - start);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (!line.empty() && MeasureLine(f, candidate, size) > width)
                {
                    out.push_back(std::move(line));
                    line = std::string(word);
                }
                else
                    line = std::move(candidate);
                start = end + 1;
            }
            out.push_back(std::move(line));
        }
        if (newline == std::string_view::npos) break;
        rest = rest.substr(newline + 1);
    }
}

// Line spacing counts only between lines. With ascent 30, descent 10, line height 50 and spacing
// 1, three lines take 30 + 10 + 2 * 50 = 140.
float Text::TextHeight(Font& f, int size, std::size_t lineCount) const
{
    const float lines = static_cast<float>(lineCount > 0 ? lineCount - 1 : 0);
    return f.Ascent(size) + f.Descent(size) + lines * f.LineHeight(size) * lineSpacing;
}

// The reference points into the cache, so a later call with changed inputs overwrites what it
// shows.
const Text::Layout& Text::CurrentLayout() const
{
    const Rect r = rectTransform().rect();
    Font& f = activeFont();
    const int key =
        fontSize * 7919 + resizeTextMinSize * 31 + resizeTextMaxSize + (resizeTextForBestFit ? 1 : 0) + (wrap ? 2 : 0);
    if (m_layoutFont == &f && m_layoutText == m_text && m_layoutWidth == r.width && m_layoutHeight == r.height &&
        m_layoutKey == key)
        return m_layout;
    m_layoutFont = &f;
    m_layoutText = m_text;
    m_layoutWidth = r.width;
    m_layoutHeight = r.height;
    m_layoutKey = key;

    // Best fit tries sizes downwards one by one, so with limits 10 and 40 the first that fits is
    // the largest. Without it both bounds are equal and the loop wraps once.
    int size = resizeTextForBestFit ? std::max(resizeTextMinSize, resizeTextMaxSize) : fontSize;
    const int smallest = resizeTextForBestFit ? std::max(1, resizeTextMinSize) : size;
    for (;; --size)
    {
        Wrap(f, size, r.width, m_layout.lines);
        // The smallest size is accepted even if it does not fit, which also guarantees an end.
        if (size <= smallest) break;
        float widest = 0.0f;
        for (const std::string& line : m_layout.lines) widest = std::max(widest, MeasureLine(f, line, size));
        // Width needs its own test, since a single long word or unwrapped text can still stick
        // out.
        if (widest <= r.width && TextHeight(f, size, m_layout.lines.size()) <= r.height) break;
    }
    m_layout.size = size;
    return m_layout;
}

int Text::appliedFontSize() const
{
    return CurrentLayout().size;
}

const std::vector<std::string>& Text::lines() const
{
    return CurrentLayout().lines;
}

// Measures unwrapped paragraphs at fontSize, not at the best-fit size, so the answer does not
// depend on the current rectangle.
float Text::PreferredWidth() const
{
    Font& f = activeFont();
    float widest = 0.0f;
    std::string_view rest = m_text;
    while (true)
    {
        const std::size_t newline = rest.find('\n');
        widest = std::max(widest, MeasureLine(f, rest.substr(0, newline), fontSize));
        if (newline == std::string_view::npos) break;
        rest = rest.substr(newline + 1);
    }
    return widest;
}

// Unlike the width, this follows the wrapped lines, so the rectangle's width must be settled
// before asking.
float Text::PreferredHeight() const
{
    const Layout& layout = CurrentLayout();
    return TextHeight(activeFont(), layout.size, layout.lines.size());
}

void Text::Draw(const GraphicDrawContext& context)
{
    if (m_text.empty()) return;
    const Color color = DrawColor(context.groupAlpha);
    if (color.a <= 0.0f) return;
    const Layout& layout = CurrentLayout();
    Font& f = activeFont();
    // Glyphs are requested at their real screen size: 40 units at scale 1.5 become 60 pixels.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(layout.size) * context.toScreen.ScaleY()));
    if (pixelSize <= 0) return;

    const Rect r = rectTransform().rect();
    // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so
    // column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float height = TextHeight(f, layout.size, layout.lines.size());
    float top = r.yMax();
    if (row == 1) top = r.center().y + height * 0.5f;
    if (row == 2) top = r.yMin() + height;
    const float x = column == 0 ? r.xMin() : (column == 1 ? r.center().x : r.xMax());
    const TextAlign align = column == 0 ? TextAlign::Left : (column == 1 ? TextAlign::Center : TextAlign::Right);
    // The first baseline lies one ascent below the block's top; y points up, so later lines
    // subtract.
    float baseline = top - f.Ascent(layout.size);
    for (const std::string& line : layout.lines)
    {
        context.list.AddText(f, line, pixelSize, context.toScreen.Apply({x, baseline}), color, align);
        baseline -= f.LineHeight(layout.size) * lineSpacing;
    }
}

} // namespace engine::ui
