#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine
{
class Font;
}

namespace engine::ui
{

/// A text in the widget's rectangle: font (the backend's default without one; headless a font of
/// the same metrics that draws nothing), size in canvas units, colour, alignment, word wrapping and
/// best fit (the largest size between the two limits that fits the rectangle).
class Text : public Graphic
{
public:
    Text() = default;
    explicit Text(std::string text, int size = 40);

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    Font* font = nullptr;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Break lines at spaces to fit the width; otherwise lines run past the rectangle.
    bool wrap = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;

    /// The font used for drawing and measuring.
    Font& activeFont() const;
    /// The size the last layout settled on (best fit changes it).
    int appliedFontSize() const;
    /// The lines as wrapped for the current rectangle.
    const std::vector<std::string>& lines() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Draw(const GraphicDrawContext& context) override;

private:
    struct Layout
    {
        std::vector<std::string> lines;
        int size = 0;
        float width = 0.0f;
    };
    const Layout& CurrentLayout() const;
    void Wrap(Font& font, int size, float width, std::vector<std::string>& out) const;
    float TextHeight(Font& font, int size, std::size_t lineCount) const;

    std::string m_text;
    // The last layout and what it was made from: texts rarely change, frames come often.
    mutable Layout m_layout;
    mutable std::string m_layoutText;
    mutable Font* m_layoutFont = nullptr;
    mutable float m_layoutWidth = -1.0f;
    mutable float m_layoutHeight = -1.0f;
    mutable int m_layoutKey = 0;
};

/// The width of one line of UTF-8 text.
float MeasureLine(Font& font, std::string_view line, int size);

} // namespace engine::ui
