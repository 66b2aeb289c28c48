/*
 * Draws four record discs that differ only in name, label colours and centre motif. Generate walks
 * a table of seasons, calls the row's motif function for its shape, paints the layers from the
 * shadow up to the small ring round the hole, and hands the canvas to the writer. Motifs and
 * record share the centre C, the middle of the 320 x 320 canvas.
 */
#include "tools/ui-art/DiscArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Shapes.h"
#include "tools/ui-art/Style.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace uiart
{
namespace
{

using namespace Palette;
using shapes::Capsule;
using shapes::Circle;

constexpr float PI = std::numbers::pi_v<float>;
constexpr Vector2 C{160, 160};

// Angle 0 points right and y grows downwards, so -PI / 2 is straight up and growing angles turn
// clockwise.
Vector2 Polar(float radius, float angle)
{
    return C + Vector2{std::cos(angle), std::sin(angle)} * radius;
}

Shape Snowflake()
{
    Shape flake = Circle(C, 9);
    for (int i = 0; i < 6; ++i)
    {
        const float a = PI / 3 * i - PI / 2;
        flake = flake.Union(Capsule(C, Polar(44, a), 4.5f));
        // Two twigs leave the arm at radius 28, turned 0.8 radians to either side of its
        // direction.
        for (float side : {-1.0f, 1.0f})
            flake = flake.Union(
                Capsule(Polar(28, a),
                        Polar(28, a) + Vector2{std::cos(a + side * 0.8f), std::sin(a + side * 0.8f)} * 14.0f, 3.5f));
    }
    return flake;
}

Shape Sun()
{
    Shape sun = Circle(C, 24);
    // The rays begin at 34 less their own radius of 5, which leaves a gap of 5 to the disc of
    // radius 24.
    for (int i = 0; i < 8; ++i) sun = sun.Union(Capsule(Polar(34, PI / 4 * i), Polar(46, PI / 4 * i), 5));
    return sun;
}

// The discs have radius 38 and lie 22 to either side of the centre, so the lens is 2 * (38 - 22) =
// 32 wide before it is tilted.
Shape Leaf()
{
    // Two overlapping discs leave a pointed lens; a thin vein is cut down its middle.
    const Shape blade = Circle(C + Vector2{-22, 0}, 38).Intersect(Circle(C + Vector2{22, 0}, 38));
    const Shape vein = Capsule(C + Vector2{0, -22}, C + Vector2{0, 26}, 2);
    const Shape stem = Capsule(C + Vector2{0, 26}, C + Vector2{0, 46}, 3.5f);
    return blade.Minus(vein).Union(stem).Rotated(PI / 5, C);
}

Shape Flower()
{
    Shape flower = Circle(C, 14);
    for (int i = 0; i < 5; ++i) flower = flower.Union(Circle(Polar(26, PI * 2 / 5 * i - PI / 2), 16));
    return flower;
}

} // namespace

void DiscArt::Generate(AssetWriter& out)
{
    struct Season
    {
        const char* name;
        Color label;
        Color labelDark;
        std::function<Shape()> motif;
        Color motifColor;
    };
    const Season seasons[] = {
        {"spring", LEAF, GRASS, Flower, WHITE},
        {"summer", TURQUOISE, SEA, Sun, GOLD_LIGHT},
        {"autumn", DUSK_ORANGE, ORANGE_DARK, Leaf, CREAM},
        {"winter", ICE_300, ICE_500, Snowflake, WHITE},
    };
    const Shape hole = Circle(C, 8);
    const Shape record = Circle(C, 150).Minus(hole);
    for (const Season& season : seasons)
    {
        Canvas canvas(320, 320);
        canvas.Shadow(record, SHADOW.WithAlpha(0.35f), {0, 5}, 8);
        canvas.Fill(record, Color::FromHex(0x232842));
        for (float r = 74; r < 146; r += 7) canvas.Fill(shapes::Ring(C, r, 1.5f), WHITE.WithAlpha(0.07f));
        // Two opposite sheens, as light catches a record from one side.
        const Color clear = WHITE.WithAlpha(0.0f);
        const Color sheen = WHITE.WithAlpha(0.16f);
        // Painted before the label, so that the label covers the sheen and keeps its plain colour.
        canvas.Fill(
            record,
            Paint::Angular(
                C, 0,
                {{0.0f, clear}, {0.125f, sheen}, {0.25f, clear}, {0.5f, clear}, {0.625f, sheen}, {0.75f, clear}}));
        canvas.Fill(shapes::Ring(C, 149, 3), WHITE.WithAlpha(0.12f));
        const Shape label = Circle(C, 64).Minus(hole);
        // The gradient spans the label exactly: 160 - 64 = 96 is its top and 160 + 64 = 224 its
        // bottom. Change these with the label's radius.
        canvas.Fill(label, Paint::Vertical(96, Style::Mix(season.label, WHITE, 0.25f), 224, season.label));
        canvas.Fill(shapes::Ring(C, 61, 6), season.labelDark);
        // The motif loses its middle up to radius 12, so it stays clear of the hole and of the
        // ring painted next.
        canvas.Fill(season.motif().Minus(Circle(C, 12)), season.motifColor.WithAlpha(0.95f));
        canvas.Fill(shapes::Ring(C, 10, 3), season.labelDark);
        out.Save(std::string("disc_") + season.name, canvas,
                 {std::string("record disc, ") + season.name + " season; turns in the menu", false, {}});
    }
}

} // namespace uiart
