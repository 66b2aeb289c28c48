/*
 * Draws the gems, stars and hearts and saves each picture through the AssetWriter under its own
 * name. Every picture is built from Shape outlines painted in layers, from shadow and dark rim up
 * to body, shading and highlights, so later fills cover earlier ones. Sizes are worked out from a
 * design grid, which lets gems and stars be redrawn sharply at another size instead of being
 * resampled. The groups share no state and could run in any order.
 */
#include "tools/ui-art/RewardArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Shapes.h"
#include "tools/ui-art/Style.h"

#include <cmath>
#include <numbers>
#include <string>

namespace uiart
{
namespace
{

using namespace Palette;
using shapes::Contour;
using shapes::Polygon;

/// A four-pointed glint.
Shape Sparkle(Vector2 centre, float size)
{
    // The inner corners lie close to the centre, which makes the four arms thin: a size of 14 puts
    // them only 2.24 pixels out on each axis.
    const float w = size * 0.16f;
    return Polygon({centre + Vector2{0, -size}, centre + Vector2{w, -w}, centre + Vector2{size, 0},
                    centre + Vector2{w, w}, centre + Vector2{0, size}, centre + Vector2{-w, w},
                    centre + Vector2{-size, 0}, centre + Vector2{-w, -w}});
}

/// A point of the gem drawing, on its 128 grid, scaled into a picture of `size` pixels.
struct GemGrid
{
    float scale;
    // For the 64 pixel gem the scale is 0.5, so (40, 26) becomes (20, 13). There is no offset, so
    // the same call also scales a displacement such as the shadow's.
    Vector2 operator()(float x, float y) const { return {x * scale, y * scale}; }
};

} // namespace

void RewardArt::Generate(AssetWriter& out)
{
    Gems(out);
    Stars(out);
    Hearts(out);
}

void RewardArt::Gems(AssetWriter& out)
{
    struct GemTone
    {
        const char* name;
        Color base;
    };
    const GemTone tones[] = {{"blue", GEM_BLUE}, {"pink", GEM_PINK}, {"green", GEM_GREEN}, {"violet", GEM_VIOLET}};
    for (int size : {128, 64})
    {
        const GemGrid g{size / 128.0f};
        // The six facets below share these corners and the inner points (50, 52) and (78, 52), and
        // together they tile the outline exactly. Moving a corner means moving it in each facet
        // that uses it, or a gap or overlap appears.
        const Shape outline = Polygon({g(40, 26), g(88, 26), g(112, 52), g(64, 110), g(16, 52)});
        // Facets of a brilliant cut seen from the side: table, crown, pavilion.
        const Shape table = Polygon({g(40, 26), g(88, 26), g(78, 52), g(50, 52)});
        const Shape crownLeft = Polygon({g(40, 26), g(50, 52), g(16, 52)});
        const Shape crownRight = Polygon({g(88, 26), g(112, 52), g(78, 52)});
        const Shape pavilionLeft = Polygon({g(16, 52), g(50, 52), g(64, 110)});
        const Shape pavilionMiddle = Polygon({g(50, 52), g(78, 52), g(64, 110)});
        const Shape pavilionRight = Polygon({g(78, 52), g(112, 52), g(64, 110)});
        for (const GemTone& tone : tones)
        {
            const Color light = Style::Mix(tone.base, WHITE, 0.55f);
            const Color dark = Style::Mix(tone.base, INK, 0.35f);
            Canvas canvas(size, size);
            canvas.Shadow(outline, SHADOW.WithAlpha(0.3f), g(0, 5), g.scale * 6.0f);
            // The rim is the outline grown by five grid units; the body painted next hides all but
            // its outer band.
            canvas.Fill(outline.Inflated(g.scale * 5.0f), Style::Mix(tone.base, INK, 0.55f));
            // This base coat lies under the facets, so their soft edges blend into the gem's
            // colour and not into the dark rim along the seams.
            canvas.Fill(outline, tone.base);
            canvas.Fill(table, light);
            // Left facets are lightened or left plain and right ones darkened, so the light seems
            // to come from the left.
            canvas.Fill(crownLeft, Style::Mix(tone.base, WHITE, 0.3f));
            canvas.Fill(crownRight, Style::Mix(tone.base, dark, 0.4f));
            canvas.Fill(pavilionLeft, tone.base);
            canvas.Fill(pavilionMiddle, Style::Mix(tone.base, WHITE, 0.2f));
            canvas.Fill(pavilionRight, dark);
            canvas.Fill(Sparkle(g(46, 38), g.scale * 14.0f), WHITE.WithAlpha(0.95f));
            const std::string name = std::string("gem_") + tone.name + (size == 64 ? "_small" : "");
            out.Save(name, canvas,
                     {size == 64 ? "gem price label and balance" : "gem, the unlock currency", false, {}});
        }
    }
}

Canvas RewardArt::Star(int size, bool earned)
{
    const float s = size / 128.0f;
    // The centre is three units below the middle because a five-pointed star reaches further up
    // than down: 48 units against about 39.
    const Vector2 centre{64 * s, 67 * s};
    // Growing the star by 6 rounds its sharp tips, which then end about 54 units from the centre.
    const Shape star = shapes::Star(centre, 48 * s, 24 * s, 5).Inflated(6 * s);
    Canvas canvas(size, size);
    if (earned)
    {
        canvas.Shadow(star, SHADOW.WithAlpha(0.3f), {0, 5 * s}, 7 * s);
        canvas.Fill(star.Inflated(5 * s), GOLD_DARK);
        canvas.Fill(star, Paint::Vertical(14 * s, GOLD_LIGHT, 118 * s, GOLD));
        // Each arm folds along its middle: the half turned clockwise from its tip lies in shade.
        for (int arm = 0; arm < 5; ++arm)
        {
            // The first arm points straight up and the others follow every 72 degrees; `side` is
            // the 36 degrees from a tip to the next notch.
            const float tip = -std::numbers::pi_v<float> / 2 + arm * 2 * std::numbers::pi_v<float> / 5;
            const float side = std::numbers::pi_v<float> / 5;
            auto at = [&](float angle, float radius) {
                return centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
            };
            // The triangle reaches beyond the star on purpose, 70 units at the tip and 36 at the
            // notch. Intersect then trims it to the rounded outline, so the shade ends exactly at
            // the edge.
            const Shape shaded = Polygon({centre, at(tip, 70 * s), at(tip + side, 36 * s)});
            canvas.Fill(star.Intersect(shaded), GOLD_DARK.WithAlpha(0.2f));
        }
        canvas.Fill(shapes::Ellipse({48 * s, 52 * s}, {9 * s, 5 * s}).Rotated(-0.6f, {48 * s, 52 * s}),
                    WHITE.WithAlpha(0.75f));
    }
    else
    {
        canvas.Fill(star.Inflated(5 * s), GREY_DARK);
        canvas.Fill(star, Paint::Vertical(14 * s, GREY, 118 * s, GREY_LIGHT));
        // The empty slot gets an inner shadow in place of a drop shadow, so it reads as a hollow.
        canvas.InnerShadow(star, GREY_DARK.WithAlpha(0.7f), {0, 4 * s}, 5 * s);
    }
    return canvas;
}

void RewardArt::Stars(AssetWriter& out)
{
    out.Save("star_full", Star(128, true), {"an earned star: song rows, disc, result page", false, {}});
    out.Save("star_empty", Star(128, false), {"a star not earned yet", false, {}});
    out.Save("star_big", Star(320, true), {"result page star, lands from large to size", false, {}});
    out.Save("star_big_empty", Star(320, false), {"result page slot of a star not earned", false, {}});
    Canvas outline(128, 128);
    // The same numbers as Star uses at 128 pixels, so this outline fits over the filled star;
    // change them together.
    const Shape star = shapes::Star({64, 67}, 48, 24, 5).Inflated(6);
    // Shrinking by 3.5 before drawing a band of 7 keeps the line inside: its outer edge falls on
    // the star's own edge. White lets a multiplied tint show its true colour.
    outline.Fill(star.Inflated(-3.5f).Outlined(7), WHITE);
    out.Save("star_outline", outline, {"star drawn as an outline, for tinting", true, {}});
}

void RewardArt::Hearts(AssetWriter& out)
{
    const Vector2 centre{56, 54};
    // Both pictures use this one shape, so a heart keeps its silhouette when it changes from full
    // to empty. It is 88 + 2 * 4 = 96 wide, and the rim of 5 makes 106, leaving 3 pixels free on
    // each side of the 112.
    const Shape heart = shapes::Heart(centre, 88).Inflated(4);
    {
        Canvas canvas(112, 112);
        canvas.Shadow(heart, SHADOW.WithAlpha(0.3f), {0, 5}, 6);
        canvas.Fill(heart.Inflated(5), HEART_DARK);
        canvas.Fill(heart, Paint::Vertical(14, HEART_LIGHT, 96, HEART));
        canvas.Fill(shapes::Ellipse({36, 38}, {11, 7}).Rotated(-0.7f, {36, 38}), WHITE.WithAlpha(0.8f));
        canvas.Fill(shapes::Circle({51, 30}, 3.5f), WHITE.WithAlpha(0.8f));
        out.Save("heart_full", canvas, {"a life left (HUD, five in a row)", false, {}});
    }
    {
        Canvas canvas(112, 112);
        canvas.Fill(heart.Inflated(5), WHITE.WithAlpha(0.85f));
        canvas.Fill(heart, INK.WithAlpha(0.45f));
        canvas.InnerShadow(heart, SHADOW.WithAlpha(0.4f), {0, 4}, 5);
        out.Save("heart_empty", canvas, {"a life lost", false, {}});
    }
}

} // namespace uiart
