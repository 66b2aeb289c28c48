/*
 * Draws an icon in layers, back to front, and saves one PNG for each size. The layout is given in
 * design units and the shapes are scaled before drawing, so each size is rasterised afresh.
 * Gradient positions, offsets and blurs are not part of a shape and have to be multiplied by `k`
 * on their own. A problem with one size is noted and does not stop the others.
 */
#include "tools/ui-art/AppIconArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/LogoLetters.h"
#include "tools/ui-art/PngFile.h"
#include "tools/ui-art/Shapes.h"

#include <system_error>

namespace uiart
{
namespace
{
using namespace Palette;

/// The design is drawn on a 512-unit square.
constexpr float DESIGN = 512.0f;

Shape Letter()
{
    const Shape s = LogoLetters::Word("S", {0, 0}, 2.0f);
    // The bounds tell where the glyph landed, so that its middle can be moved to (256, 270), 8
    // units below the middle of the ball.
    const Bounds b = s.GetBounds();
    // Centred on the snowball, a little low, as the eye expects of a letter.
    return s.Translated({256 - (b.minX + b.maxX) / 2, 270 - (b.minY + b.maxY) / 2});
}
} // namespace

Canvas AppIconArt::Draw(int size)
{
    const float k = static_cast<float>(size) / DESIGN;
    const Vector2 origin{0, 0};
    const auto scaled = [&](const Shape& shape) { return shape.Scaled(k, origin); };
    // Small icons keep fewer details: thin rims and highlights turn to mush below 32 pixels.
    const bool small = size < 32;

    const Shape tile = scaled(shapes::RoundedRect({24, 24}, {464, 464}, 104));
    const Shape ball = scaled(shapes::Circle({256, 262}, 170));
    const Shape letter = scaled(Letter());

    Canvas canvas(size, size);
    if (!small) canvas.Shadow(tile, SHADOW.WithAlpha(0.35f), {0, 8 * k}, 10 * k);
    canvas.Fill(tile, Paint::Vertical(24 * k, ICE_500, 488 * k, BLUE_DARK));
    // Scaled, the rim would be about 0.3 pixels wide at size 16, so small icons get a fixed 1
    // pixel.
    canvas.Fill(tile.Outlined(small ? 1.0f : 10 * k), INK);
    if (!small) canvas.Shadow(ball, SHADOW.WithAlpha(0.3f), {0, 10 * k}, 12 * k);
    canvas.Fill(ball, Paint::Vertical(92 * k, SNOW, 432 * k, ICE_100));
    // Taking away a copy moved up and left leaves a crescent along the lower right of the ball.
    if (!small) canvas.Fill(ball.Minus(ball.Translated({-14 * k, -16 * k})).Inflated(-1), ICE_300.WithAlpha(0.8f));
    canvas.Fill(letter.Inflated(small ? 16 * k : 18 * k), INK);
    // Grown by 7 units over a dark copy grown by 18, so 11 units of dark remain as the outline.
    if (!small) canvas.Fill(letter.Inflated(7 * k), WHITE);
    canvas.Fill(letter, Paint::Vertical(110 * k, GOLD_LIGHT, 420 * k, ORANGE));
    return canvas;
}

std::vector<std::string> AppIconArt::WriteTheme(const std::filesystem::path& folder)
{
    std::vector<std::string> problems;
    for (const int size : SIZES)
    {
        const std::string edge = std::to_string(size);
        const std::filesystem::path dir = folder / "hicolor" / (edge + "x" + edge) / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error)
        {
            problems.push_back(dir.string() + ": " + error.message());
            continue;
        }
        const std::string path = (dir / (std::string(NAME) + ".png")).string();
        if (std::string failed = PngFile::Save(Draw(size).GetImage(), path); !failed.empty())
            problems.push_back(path + ": " + failed);
    }
    return problems;
}

} // namespace uiart
