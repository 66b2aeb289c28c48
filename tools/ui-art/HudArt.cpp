/*
 * Draws the overlay pictures of the play scene and the closing pages, one canvas per picture, and
 * saves them under fixed names. Generate runs five independent groups, so their order does not
 * matter; within a picture the order of the fills does, since later layers cover earlier ones.
 * Some pictures have to agree in size with another, as the countdown ring does with its track.
 */
#include "tools/ui-art/HudArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Shapes.h"
#include "tools/ui-art/Style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace uiart
{
namespace
{

using namespace Palette;
using shapes::Capsule;
using shapes::Circle;
using shapes::Polygon;
using shapes::RoundedRect;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HAND_OUTLINE = 6.0f;

/// A glove part with its ink outline, drawn over what lies below it.
void Part(Canvas& canvas, const Shape& shape, const Paint& fill)
{
    canvas.Fill(shape.Inflated(HAND_OUTLINE), INK);
    canvas.Fill(shape, fill);
}

} // namespace

void HudArt::Generate(AssetWriter& out)
{
    Hand(out);
    SwipeArrows(out);
    HitVignette(out);
    Glows(out);
    Rings(out);
}

void HudArt::Hand(AssetWriter& out)
{
    // A white cartoon glove pointing up; the parts are layered back to front so that their
    // outlines become the creases between the fingers.
    const Shape index = Capsule({110, 44}, {110, 150}, 23);
    const Shape middle = Circle({152, 120}, 22);
    const Shape ring = Circle({184, 130}, 20);
    const Shape little = Circle({206, 150}, 16);
    const Shape palm = RoundedRect({72, 118}, {128, 122}, 46);
    const Shape thumb = Capsule({104, 198}, {66, 162}, 22);
    const Shape cuff = RoundedRect({84, 226}, {108, 48}, 16);
    // Includes the outline's width, so that the shadow fits the outlined hand and not just the
    // fills.
    const Shape silhouette =
        index.Union(middle).Union(ring).Union(little).Union(palm).Union(thumb).Union(cuff).Inflated(HAND_OUTLINE);

    const Paint glove = Paint::Vertical(30, WHITE, 240, ICE_50);
    Canvas canvas(240, 300);
    canvas.Shadow(silhouette, SHADOW.WithAlpha(0.35f), {4, 8}, 12);
    Part(canvas, little, glove);
    Part(canvas, ring, glove);
    Part(canvas, middle, glove);
    Part(canvas, index, glove);
    Part(canvas, palm, glove);
    // Filled again without an outline: this removes the line the palm has just drawn across the
    // finger, so that finger and palm read as one piece. The inner shadow then treats them as one
    // shape too.
    canvas.Fill(index, glove);
    canvas.InnerShadow(palm.Union(index), ICE_300.WithAlpha(0.55f), {-7, -4}, 8);
    Part(canvas, thumb, glove);
    canvas.InnerShadow(thumb, ICE_300.WithAlpha(0.5f), {-4, -5}, 6);
    // The gradient runs over the cuff's own height, 226 to 226 + 48 = 274.
    Part(canvas, cuff, Paint::Vertical(226, BLUE_LIGHT, 274, BLUE));
    canvas.Fill(RoundedRect({96, 234}, {84, 9}, 4.5f), WHITE.WithAlpha(0.45f));
    // Three short lines on the back of the glove.
    for (float x : {136.0f, 156.0f, 176.0f}) canvas.Fill(Capsule({x, 176}, {x, 204}, 2.5f), ICE_300);
    out.Save("hand", canvas, {"swipe hint hand; fingertip near (110, 18)", false, {}});
}

void HudArt::SwipeArrows(AssetWriter& out)
{
    const Shape shaft = Capsule({90, 60}, {430, 60}, 11);
    const Shape left = Polygon({{22, 60}, {86, 20}, {86, 100}}).Inflated(7);
    // The left head mirrored about the middle of the 520 wide canvas: 22 + 498 and 86 + 434 both
    // give 520.
    const Shape right = Polygon({{498, 60}, {434, 20}, {434, 100}}).Inflated(7);
    const Shape arrows = shaft.Union(left).Union(right);
    Canvas canvas(520, 124);
    canvas.Shadow(arrows, SHADOW.WithAlpha(0.35f), {0, 5}, 8);
    canvas.Fill(arrows, WHITE);
    out.Save("swipe_arrows", canvas, {"double arrow under the swipe hand", true, {}});
}

void HudArt::HitVignette(AssetWriter& out)
{
    // Half the reference canvas; it is stretched over the whole screen, which its soft ramps allow.
    const int w = 540, h = 960;
    // The margins are 56 at the sides and 64 at top and bottom, so twice that comes off the size.
    const Shape inner = RoundedRect({56, 64}, {w - 112.0f, h - 128.0f}, 150);
    const Shape screen = RoundedRect({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, 0);
    Canvas canvas(w, h);
    // The lambda holds its own copy of `inner`, so the paint does not depend on this local.
    // Distance -70 maps to t = 0 and 80 to t = 1; the cubic then flattens both ends so that no
    // edge shows. On the outline itself t is 70 / 150 = 0.47, the ramp 0.45 and the opacity about
    // 0.4.
    canvas.Fill(screen, Paint::Custom([inner](Vector2 p) {
                    const float t = std::clamp((inner.Distance(p) + 70.0f) / 150.0f, 0.0f, 1.0f);
                    const float ramp = t * t * (3.0f - 2.0f * t);
                    return Style::Mix(HEART, HEART_DARK, ramp).WithAlpha(ramp * 0.9f);
                }));
    out.Save("hit_vignette", canvas, {"\"Boder\" hit flash, stretched to the full screen", false, {}});
}

void HudArt::Glows(AssetWriter& out)
{
    {
        Canvas canvas(256, 256);
        // The last stop reaches zero opacity at radius 128, exactly at the canvas edge, so the
        // glow is not cut off visibly.
        canvas.Fill(Circle({128, 128}, 128), Paint::Radial({128, 128}, 128,
                                                           {{0.0f, WHITE},
                                                            {0.25f, WHITE.WithAlpha(0.75f)},
                                                            {0.6f, WHITE.WithAlpha(0.22f)},
                                                            {1.0f, WHITE.WithAlpha(0.0f)}}));
        out.Save("glow", canvas, {"soft radial glow (revive button, result stars)", true, {}});
    }
    {
        Canvas canvas(512, 512);
        const Vector2 c{256, 256};
        Shape rays = Polygon({c, c + Vector2{-40, -256}, c + Vector2{40, -256}});
        // Twelve rays stand PI / 6, or 30 degrees, apart. A ray is about 18 degrees wide, which
        // leaves gaps of about 12.
        for (int i = 1; i < 12; ++i)
            rays = rays.Union(Polygon({c, c + Vector2{-40, -256}, c + Vector2{40, -256}}).Rotated(PI / 6 * i, c));
        // The circle trims the outer corners of the triangles, which lie about 259 from the
        // centre, so that the burst has a round limit while it turns.
        canvas.Fill(rays.Intersect(Circle(c, 256)),
                    Paint::Radial(c, 256, {{0.0f, WHITE.WithAlpha(0.9f)}, {1.0f, WHITE.WithAlpha(0.0f)}}));
        out.Save("rays", canvas, {"turning sunburst behind the result stars", true, {}});
    }
    {
        Canvas canvas(64, 64);
        const float w = 6.0f;
        // Four long points at the canvas edges alternate with four inner corners just `w` from the
        // centre lines; a smaller `w` makes the glint thinner.
        canvas.Fill(Polygon({{32, 2},
                             {32 + w, 32 - w},
                             {62, 32},
                             {32 + w, 32 + w},
                             {32, 62},
                             {32 - w, 32 + w},
                             {2, 32},
                             {32 - w, 32 - w}}),
                    WHITE);
        out.Save("sparkle", canvas, {"glint for effects and rewards", true, {}});
    }
}

void HudArt::Rings(AssetWriter& out)
{
    const Vector2 c{160, 160};
    {
        Canvas canvas(320, 320);
        canvas.Fill(shapes::Ring(c, 138, 28), WHITE);
        out.Save("ring_countdown", canvas, {"revive countdown ring, filled radially from the top", true, {}});
    }
    {
        Canvas canvas(320, 320);
        // The face ends at 124, where the ring of radius 138 and width 28 begins: 138 - 14 = 124.
        // The ring uses the same numbers as the countdown ring, so the two lie exactly on top of
        // each other.
        canvas.Fill(Circle(c, 124), INK.WithAlpha(0.55f));
        canvas.Fill(shapes::Ring(c, 138, 28), WHITE.WithAlpha(0.3f));
        out.Save("ring_track", canvas, {"dim track and face under the countdown ring", false, {}});
    }
    {
        Canvas canvas(128, 128);
        const Vector2 m{64, 64};
        // The sweep of 1.6 PI is 0.8 of a full turn, and the gradient starts at the same angle. It
        // therefore rises from clear at the tail to full white at 0.8, right where the arc ends.
        canvas.Fill(shapes::Arc(m, 46, 14, -PI / 2, PI * 1.6f),
                    Paint::Angular(m, -PI / 2, {{0.0f, WHITE.WithAlpha(0.0f)}, {0.8f, WHITE}, {1.0f, WHITE}}));
        out.Save("spinner", canvas, {"waiting page spinner, turned by code", true, {}});
    }
}

} // namespace uiart
