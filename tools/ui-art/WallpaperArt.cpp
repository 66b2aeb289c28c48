/*
 * Paints five portrait landscapes from simple shapes and saves each as a full background, a
 * thumbnail and a locked thumbnail. Scenes are painted from far to near, sky first, so later fills
 * cover what lies behind and the order of statements is the depth order. Some helpers return
 * shapes for the scene to colour, others paint straight onto the canvas. Positions are pixels of
 * the 540 by 960 page with y growing downwards, so another page size would mean placing the
 * scenery again.
 */
#include "tools/ui-art/WallpaperArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Path.h"
#include "tools/ui-art/Shapes.h"
#include "tools/ui-art/Style.h"

#include <cmath>
#include <cstdint>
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
using shapes::Ellipse;
using shapes::Polygon;

constexpr float W = WallpaperArt::WIDTH;
constexpr float H = WallpaperArt::HEIGHT;
constexpr float PI = std::numbers::pi_v<float>;

/// A small fixed sequence of pseudo-random numbers, so that every run draws the same scenery.
class Scatter
{
public:
    explicit Scatter(std::uint32_t seed) : m_state(seed) {}
    float Next(float lo, float hi)
    {
        // Unsigned arithmetic wraps at 32 bits by definition, so the state may overflow freely.
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat soonest, so they are dropped. The 24 bits left
        // fit a float exactly, and dividing by 2^24 gives a fraction from 0 to just under 1.
        return lo + (hi - lo) * static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t m_state;
};

/// Rolling ground: a base line with two gentle waves of different length on it.
Shape Hills(float baseY, float amplitude, float waves, float phase)
{
    // The curve holds its own copies of the parameters, so it does not depend on this call's
    // locals. The ground runs a quarter page past both sides, from -135 to 675, so a scene can
    // shift or grow it a little without showing its ends.
    return shapes::Below(
        [=](float x) {
            // One page width is one full turn, so `waves` is the number of main waves across the
            // page.
            const float u = x / W * 2.0f * PI;
            // The weights 0.7 and 0.3 add up to 1, so the surface stays within `amplitude` of the
            // base: 780 with 45 lies between 735 and 825.
            return baseY -
                   amplitude * (std::sin(u * waves + phase) * 0.7f + std::sin(u * waves * 2.3f + phase * 1.7f) * 0.3f);
        },
        -W * 0.25f, W * 1.25f, H);
}

Shape Rect(float x, float y, float w, float h)
{
    return shapes::RoundedRect({x, y}, {w, h}, 0);
}

void Sky(Canvas& canvas, std::vector<Paint::Stop> stops)
{
    canvas.Fill(Rect(0, 0, W, H), Paint::Vertical(0, H, std::move(stops)));
}

Shape Cloud(Vector2 at, float size)
{
    // The parts share a nearly flat underside: for size 100 they end 50, 50, 49 and 50 pixels
    // below `at`. Joining them into one shape keeps a translucent fill even where they overlap.
    return Circle(at, size * 0.5f)
        .Union(Circle(at + Vector2{size * 0.55f, size * 0.12f}, size * 0.38f))
        .Union(Circle(at + Vector2{-size * 0.55f, size * 0.15f}, size * 0.34f))
        .Union(
            shapes::RoundedRect(at + Vector2{-size * 0.85f, size * 0.05f}, {size * 1.75f, size * 0.45f}, size * 0.22f));
}

Shape Pine(Vector2 foot, float height)
{
    // This is half the width of the lowest tier, not all of it.
    const float w = height * 0.42f;
    Shape tree = Capsule(foot, foot - Vector2{0, height * 0.2f}, height * 0.045f);
    for (int tier = 0; tier < 3; ++tier)
    {
        // Tiers start 0.26 of the height apart but are 0.42 tall, so each overlaps the next. For
        // height 100 they span 15 to 57, 41 to 83 and 67 to 109 above the foot; the tip therefore
        // rises a little past `height`.
        const float base = foot.y - height * (0.15f + 0.26f * tier);
        const float half = w * (1.0f - 0.22f * tier);
        const float top = base - height * 0.42f;
        tree = tree.Union(Polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, top}}).Inflated(2));
    }
    return tree;
}

/// A pine with snow resting on the lower edge of each tier.
void SnowyPine(Canvas& canvas, Vector2 foot, float height, const Color& body)
{
    const Shape tree = Pine(foot, height);
    canvas.Fill(tree, body);
    const float w = height * 0.42f;
    for (int tier = 0; tier < 3; ++tier)
    {
        // The tier numbers repeat those in Pine and must change with them. A cap reaches 0.16 of
        // the height down from its tier's tip, which for the two lower tiers is exactly the base
        // line of the tier above.
        const float top = foot.y - height * (0.15f + 0.26f * tier) - height * 0.42f;
        const float half = w * (1.0f - 0.22f * tier);
        // At that depth the tier's own half width is 0.16 / 0.42 = 0.38 of `half`, so 0.36 keeps
        // the snow just inside its slopes.
        canvas.Fill(Polygon({{foot.x - half * 0.36f, top + height * 0.16f},
                             {foot.x + half * 0.36f, top + height * 0.16f},
                             {foot.x, top}})
                        .Inflated(1.5f),
                    SNOW);
    }
}

Shape RoundTree(Vector2 foot, float height)
{
    // The top circle is centred one radius below `height`, so the crown ends exactly there.
    const float r = height * 0.33f;
    return Capsule(foot, foot - Vector2{0, height * 0.45f}, height * 0.05f)
        .Union(Circle(foot - Vector2{0, height - r}, r))
        .Union(Circle(foot - Vector2{r * 0.6f, height * 0.5f}, r * 0.75f))
        .Union(Circle(foot - Vector2{-r * 0.6f, height * 0.52f}, r * 0.7f));
}

void Dots(Canvas& canvas, std::uint32_t seed, int count, float y0, float y1, float r0, float r1, const Color& color)
{
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i)
    {
        // Braces evaluate from left to right, so x takes the first number of the sequence and y
        // the second.
        const Vector2 at{scatter.Next(0, W), scatter.Next(y0, y1)};
        canvas.Fill(Circle(at, scatter.Next(r0, r1)), color.WithAlpha(color.a * scatter.Next(0.5f, 1.0f)));
    }
}

} // namespace

Canvas WallpaperArt::Winter()
{
    Canvas canvas(WIDTH, HEIGHT);
    Sky(canvas, {{0.0f, ICE_500}, {0.55f, ICE_300}, {1.0f, ICE_50}});
    canvas.Fill(Circle({400, 200}, 120),
                Paint::Radial({400, 200}, 120, {{0.0f, WHITE.WithAlpha(0.6f)}, {1.0f, WHITE.WithAlpha(0.0f)}}));
    canvas.Fill(Circle({400, 200}, 46), Style::Mix(WHITE, GOLD_LIGHT, 0.35f));
    canvas.Fill(Cloud({130, 240}, 110), WHITE.WithAlpha(0.85f));
    canvas.Fill(Cloud({440, 380}, 80), WHITE.WithAlpha(0.7f));
    canvas.Fill(Hills(560, 40, 1.2f, 0.4f), ICE_100);
    for (float x : {60.0f, 120.0f, 430.0f, 500.0f})
        SnowyPine(canvas, {x, 590 - std::fabs(x - 270) * 0.05f}, 110,
                  Style::Mix(ICE_700, FOREST, 0.5f).WithAlpha(0.7f));
    canvas.Fill(Hills(650, 50, 0.9f, 2.0f), Paint::Vertical(560, ICE_50, 800, ICE_100));
    // The hill just drawn has its surface between 600 and 700, so feet at 700 are never above the
    // ground.
    for (float x : {90.0f, 190.0f, 380.0f}) SnowyPine(canvas, {x, 700}, 170, Style::Mix(ICE_700, FOREST, 0.65f));
    canvas.Fill(Hills(780, 45, 1.4f, 4.0f), Paint::Vertical(720, WHITE, 960, SNOW));
    // Cutting away a copy moved left and down leaves a shaded band under the crest. It is 16
    // pixels deep on level ground, deeper where the hill falls to the right and thinner where it
    // climbs.
    canvas.Fill(Hills(780, 45, 1.4f, 4.0f).Minus(Hills(780, 45, 1.4f, 4.0f).Translated({-30, 16})),
                ICE_100.WithAlpha(0.8f));
    // Painted last so that the flakes fall in front of the trees and hills too.
    Dots(canvas, 7, 70, 0, H, 2, 5, WHITE.WithAlpha(0.8f));
    return canvas;
}

Canvas WallpaperArt::Beach()
{
    Canvas canvas(WIDTH, HEIGHT);
    Sky(canvas, {{0.0f, Color::FromHex(0x5CC8F2)}, {0.5f, Color::FromHex(0xB4EAFB)}, {1.0f, WHITE}});
    canvas.Fill(
        Circle({150, 230}, 150),
        Paint::Radial({150, 230}, 150, {{0.0f, GOLD_LIGHT.WithAlpha(0.8f)}, {1.0f, GOLD_LIGHT.WithAlpha(0.0f)}}));
    canvas.Fill(Circle({150, 230}, 62), Paint::Vertical(168, GOLD_LIGHT, 292, GOLD));
    canvas.Fill(Cloud({390, 170}, 100), WHITE.WithAlpha(0.9f));
    canvas.Fill(Cloud({90, 420}, 70), WHITE.WithAlpha(0.75f));
    const float horizon = 560;
    canvas.Fill(Rect(0, horizon, W, H - horizon), Paint::Vertical(horizon, TURQUOISE, 760, SEA));
    for (int i = 0; i < 6; ++i)
    {
        const float y = horizon + 28 + i * 30.0f;
        // The remainder spreads the glints without a random sequence: they start at 40, 177, 314,
        // 51, 188 and 325.
        const float x = 40 + (i * 137) % 400;
        canvas.Fill(Capsule({x, y}, {x + 60 + i * 6.0f, y}, 2.5f), WHITE.WithAlpha(0.55f));
    }
    const Shape sand = Hills(760, 34, 0.6f, 1.0f);
    // The grown sand goes under the real one, so just a 10 pixel rim of foam shows along the
    // shore.
    canvas.Fill(sand.Inflated(10), WHITE.WithAlpha(0.7f));
    canvas.Fill(sand, Paint::Vertical(700, SAND, 960, SAND_DARK));
    // A palm leaning over the water: a bent trunk of beads and five leaves.
    Path trunk;
    trunk.MoveTo({470, 900}).QuadTo({470, 700}, {380, 560});
    canvas.Fill(trunk.Stroke(26), Color::FromHex(0xB98452));
    for (int i = 0; i < 8; ++i)
    {
        // t stops at 7/8, which leaves the crown end of the trunk without a bead.
        const float t = i / 8.0f;
        // The quadratic curve of the trunk, worked out by hand with the same three points as the
        // path above; move both together. Halfway up, t = 0.5 gives (447.5, 715).
        const Vector2 p = Vector2{470, 900} * ((1 - t) * (1 - t)) + Vector2{470, 700} * (2 * (1 - t) * t) +
                          Vector2{380, 560} * (t * t);
        canvas.Fill(Capsule(p + Vector2{-12, 0}, p + Vector2{12, -4}, 2.5f), Color::FromHex(0x8E6238));
    }
    const Vector2 crown{380, 556};
    for (float angle : {2.7f, -2.9f, -2.2f, -1.5f, -0.8f, -0.1f, 0.6f})
    {
        // Leaves droop: the far half of each sinks a little under its own weight.
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const Vector2 mid = crown + dir * 66.0f + Vector2{0, 14};
        // The drop counts double here, 28 against the 14 of the middle, so the leaf slopes more
        // steeply than the line from the crown. At angle -0.1, which points slightly up, the tilt
        // becomes about 0.31 and the leaf hangs down.
        const float tilt = std::atan2(dir.y * 66.0f + 28.0f, dir.x * 66.0f);
        canvas.Fill(Ellipse(mid, {74, 19}).Rotated(tilt, mid), angle > 0.0f ? FOREST : GRASS);
        // The rib stops 60 pixels past the middle, short of the leaf's half length of 74.
        canvas.Fill(Capsule(crown, mid + Vector2{std::cos(tilt), std::sin(tilt)} * 60.0f, 2.5f),
                    FOREST.WithAlpha(0.6f));
    }
    canvas.Fill(Circle(crown + Vector2{-10, 14}, 13), Color::FromHex(0x8E6238));
    canvas.Fill(Circle(crown + Vector2{12, 16}, 12), Color::FromHex(0x8E6238));
    // The sand surface lies no lower than 760 + 34 = 794, so specks from 800 down all land on it.
    Dots(canvas, 11, 40, 800, H, 1.5f, 3, SAND_DARK);
    return canvas;
}

Canvas WallpaperArt::Night()
{
    Canvas canvas(WIDTH, HEIGHT);
    Sky(canvas, {{0.0f, NIGHT_TOP}, {0.7f, NIGHT_BOTTOM}, {1.0f, DUSK_VIOLET}});
    Scatter scatter(5);
    for (int i = 0; i < 45; ++i)
    {
        const Vector2 at{scatter.Next(0, W), scatter.Next(0, 620)};
        const float size = scatter.Next(2, 5);
        // Every sixth one is a larger star with four tips; the rest are plain dots.
        const Shape star = i % 6 == 0 ? shapes::Star(at, size * 2.4f, size, 4) : Circle(at, size * 0.6f);
        canvas.Fill(star, WHITE.WithAlpha(scatter.Next(0.5f, 1.0f)));
    }
    canvas.Fill(
        Circle({380, 220}, 140),
        Paint::Radial({380, 220}, 140, {{0.0f, GOLD_LIGHT.WithAlpha(0.35f)}, {1.0f, GOLD_LIGHT.WithAlpha(0.0f)}}));
    // The cutting disc sits up and to the right, which leaves the crescent's lit side at the lower
    // left.
    canvas.Fill(Circle({380, 220}, 62).Minus(Circle({410, 196}, 54)), GOLD_LIGHT);
    canvas.Fill(Hills(600, 50, 1.1f, 0.8f), Style::Mix(NIGHT_BOTTOM, DUSK_VIOLET, 0.5f));
    canvas.Fill(Hills(690, 40, 0.8f, 2.6f), Style::Mix(NIGHT_TOP, NIGHT_BOTTOM, 0.6f));
    for (float x : {70.0f, 130.0f, 400.0f, 470.0f}) canvas.Fill(Pine({x, 730}, 150), NIGHT_TOP);
    canvas.Fill(Hills(800, 36, 1.3f, 5.0f), Paint::Vertical(740, Color::FromHex(0x2A2F6B), 960, NIGHT_TOP));
    // Lit windows of a small cabin.
    canvas.Fill(Polygon({{230, 752}, {330, 752}, {280, 710}}).Inflated(3), Color::FromHex(0x161B45));
    canvas.Fill(Rect(240, 752, 80, 56), Color::FromHex(0x1F2452));
    canvas.Fill(Rect(254, 766, 20, 20), GOLD);
    canvas.Fill(Rect(288, 766, 20, 20), GOLD);
    // The glow is centred midway between the two windows and painted after them, so it spills over
    // the walls as well.
    canvas.Fill(Circle({281, 776}, 70),
                Paint::Radial({281, 776}, 70, {{0.0f, GOLD.WithAlpha(0.25f)}, {1.0f, GOLD.WithAlpha(0.0f)}}));
    return canvas;
}

Canvas WallpaperArt::Sunset()
{
    Canvas canvas(WIDTH, HEIGHT);
    Sky(canvas, {{0.0f, DUSK_VIOLET}, {0.35f, DUSK_PINK}, {0.62f, DUSK_ORANGE}, {0.8f, GOLD_LIGHT}});
    canvas.Fill(
        Circle({270, 600}, 220),
        Paint::Radial({270, 600}, 220, {{0.0f, GOLD_LIGHT.WithAlpha(0.7f)}, {1.0f, GOLD_LIGHT.WithAlpha(0.0f)}}));
    canvas.Fill(Circle({270, 600}, 96), Paint::Vertical(504, Color::FromHex(0xFFF3C4), 640, GOLD));
    // Bars of haze cross the sun, growing from 6 to 12 pixels in height as they near the horizon.
    for (int i = 0; i < 4; ++i)
    {
        const float y = 540 + i * 22.0f;
        canvas.Fill(Rect(0, y, W, 6 + i * 2.0f), DUSK_ORANGE.WithAlpha(0.55f));
    }
    canvas.Fill(Cloud({110, 300}, 90), DUSK_PINK.WithAlpha(0.8f));
    canvas.Fill(Cloud({430, 220}, 70), Style::Mix(DUSK_PINK, WHITE, 0.3f).WithAlpha(0.8f));
    canvas.Fill(Hills(650, 40, 1.0f, 1.4f), Style::Mix(DUSK_VIOLET, DUSK_PINK, 0.45f));
    canvas.Fill(Hills(740, 50, 0.7f, 3.2f), Style::Mix(DUSK_VIOLET, INK, 0.25f));
    for (float x : {60.0f, 470.0f, 505.0f}) canvas.Fill(RoundTree({x, 770}, 140), Style::Mix(DUSK_VIOLET, INK, 0.5f));
    // The gradient begins in the colour of the trees, so they blend into the front hill.
    canvas.Fill(Hills(840, 34, 1.5f, 0.2f), Paint::Vertical(790, Style::Mix(DUSK_VIOLET, INK, 0.5f), 960, INK));
    // Birds on the way home.
    for (const Vector2 b : {Vector2{170, 420}, Vector2{210, 392}, Vector2{250, 430}})
        canvas.Fill(shapes::Polyline({b + Vector2{-14, -6}, b, b + Vector2{14, -6}}, 3.5f), INK.WithAlpha(0.7f));
    return canvas;
}

Canvas WallpaperArt::Forest()
{
    Canvas canvas(WIDTH, HEIGHT);
    Sky(canvas,
        {{0.0f, Color::FromHex(0x7FD0F5)}, {0.55f, Color::FromHex(0xD6F3FF)}, {1.0f, Color::FromHex(0xF2FFE6)}});
    canvas.Fill(Circle({420, 170}, 54), Paint::Vertical(116, GOLD_LIGHT, 224, GOLD));
    canvas.Fill(Cloud({150, 200}, 100), WHITE.WithAlpha(0.9f));
    canvas.Fill(Cloud({380, 330}, 70), WHITE.WithAlpha(0.8f));
    canvas.Fill(Hills(580, 46, 1.1f, 2.2f), Style::Mix(LEAF, ICE_300, 0.45f));
    // The right-hand group stands 14 pixels higher than the left.
    for (float x : {50.0f, 100.0f, 150.0f, 400.0f, 450.0f, 500.0f})
        canvas.Fill(Pine({x, 620 - (x < 270 ? 0.0f : 14.0f)}, 130), Style::Mix(FOREST, ICE_500, 0.3f));
    canvas.Fill(Hills(690, 44, 0.8f, 0.3f), Paint::Vertical(640, LEAF, 800, GRASS));
    // Comparing floats for equality works here because x is the listed literal, unchanged.
    for (float x : {80.0f, 200.0f, 350.0f, 470.0f})
        canvas.Fill(RoundTree({x, 740 + (x == 200.0f ? 10.0f : 0.0f)}, 160), x == 200.0f ? GRASS : FOREST);
    canvas.Fill(Hills(820, 36, 1.4f, 4.1f), Paint::Vertical(780, GRASS, 960, FOREST));
    Scatter scatter(3);
    for (int i = 0; i < 26; ++i)
    {
        // The margin of 10 keeps the whole blossom, 5 pixels in radius, on the page.
        const Vector2 at{scatter.Next(10, W - 10), scatter.Next(850, H - 10)};
        const Color petals = i % 3 == 0 ? GEM_PINK : (i % 3 == 1 ? WHITE : GOLD_LIGHT);
        canvas.Fill(Circle(at, 5), petals);
        canvas.Fill(Circle(at, 2), GOLD);
    }
    return canvas;
}

void WallpaperArt::Generate(AssetWriter& out)
{
    // `name` forms the file names and `use` the descriptions; the private scene methods can be
    // listed because this is a member function.
    struct Landscape
    {
        const char* name;
        std::function<Canvas()> draw;
        const char* use;
    };
    const Landscape landscapes[] = {
        {"winter", Winter, "winter snow hills; the Winter season background"},
        {"beach", Beach, "summer beach; the Summer season background"},
        {"forest", Forest, "green forest; the Spring season background"},
        {"sunset", Sunset, "sunset hills; the Autumn season background"},
        {"night", Night, "starry night; a background to unlock"},
    };
    const Shape corners = shapes::RoundedRect({0, 0}, {THUMB_WIDTH, THUMB_HEIGHT}, 24);
    for (const Landscape& landscape : landscapes)
    {
        // Each scene is painted once, and both thumbnails come from this picture.
        const Canvas wallpaper = landscape.draw();
        out.Save(std::string("bg_") + landscape.name, wallpaper,
                 {std::string(landscape.use) + "; stretched to the full page", false, {}});
        Canvas thumb(THUMB_WIDTH, THUMB_HEIGHT);
        // Both sides shrink by 0.4, from 540 to 216 and from 960 to 384, so nothing is distorted.
        thumb.Draw(wallpaper.GetImage().Resized(THUMB_WIDTH, THUMB_HEIGHT), 0, 0);
        thumb.ClipTo(corners);
        // This has to be saved before the dimming, since the locked version is painted over the
        // same canvas.
        out.Save(std::string("thumb_") + landscape.name, thumb,
                 {std::string("background page button picture: ") + landscape.use, false, {}});
        // The locked look: dimmed under a lock badge.
        thumb.Fill(corners, INK.WithAlpha(0.45f));
        Style::LockBadge(thumb, {THUMB_WIDTH / 2.0f, THUMB_HEIGHT / 2.0f}, 56);
        out.Save(std::string("thumb_") + landscape.name + "_locked", thumb,
                 {std::string("background page button picture, locked: ") + landscape.use, false, {}});
    }
}

} // namespace uiart
