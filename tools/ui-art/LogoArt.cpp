/*
 * Draws the two-line title as a stack of ever smaller layers. The words stay separate shapes so
 * that each gets its own gradient and highlight, while their union carries the shared shadow and
 * borders. Both turn about the same pivot, which keeps their spacing.
 */
#include "tools/ui-art/LogoArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/LogoLetters.h"
#include "tools/ui-art/Style.h"

namespace uiart
{

void LogoArt::Generate(AssetWriter& out)
{
    using namespace Palette;
    const Vector2 pivot{480, 260};
    const float tilt = -0.07f;
    const Shape top = LogoLetters::Word("Spindle", {178, 196}, 1.0f).Rotated(tilt, pivot);
    const Shape bottom = LogoLetters::Word("Rush", {214, 452}, 1.35f).Rotated(tilt, pivot);
    const Shape both = top.Union(bottom);

    Canvas canvas(960, 530);
    canvas.Shadow(both.Inflated(24), SHADOW.WithAlpha(0.4f), {0, 12}, 14);
    canvas.Fill(both.Inflated(24), INK);
    // Painted over the ink border of 24, this leaves 13 of ink outside and 11 of white round the
    // letters.
    canvas.Fill(both.Inflated(11), WHITE);
    canvas.Fill(top, Paint::Vertical(40, ICE_300, 250, BLUE_DARK));
    canvas.Fill(bottom, Paint::Vertical(230, GOLD_LIGHT, 470, ORANGE));
    // Light catches the upper edge of every stroke.
    canvas.Fill(top.Minus(top.Translated({0, 7})).Inflated(-1), WHITE.WithAlpha(0.55f));
    canvas.Fill(bottom.Minus(bottom.Translated({0, 9})).Inflated(-1), WHITE.WithAlpha(0.6f));
    out.Save("logo", canvas, {"title plate \"Spindle Rush\" (loading page, main menu)", false, {}});
}

} // namespace uiart
