#pragma once

#include "tools/ui-art/Shape.h"

#include <optional>
#include <string_view>

namespace uiart
{

/// A chunky rounded lettering made of thick strokes, just the letters of the game's title.
/// Letters stand on a baseline at y 0 and rise to -150 (capitals, ascenders) or -100 (small letters).
class LogoLetters
{
public:
    /// Half the stroke weight.
    static constexpr float STROKE = 16.0f;

    /// The word set from `origin` (left end of its baseline), `scale` times the design size.
    /// Letters it does not know leave a gap.
    static Shape Word(std::string_view text, Vector2 origin, float scale);

private:
    struct Letter
    {
        std::optional<Shape> shape; ///< none for a space or an unknown letter
        float width = 30.0f;        ///< from the first stroke's centre line to the last one's
    };

    static Letter Glyph(char c);
};

} // namespace uiart
