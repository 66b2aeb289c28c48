/*
 * Paints the shared building blocks of the pictures by stacking filled shapes from back to front:
 * shadow, body, then highlights. The raised face derives its lip and its top from one outline and
 * ends with the gloss, while the lock badge sets its glyph through the placement helper. Nothing
 * is kept between calls; the canvas passed in holds the result.
 */
#include "tools/ui-art/Style.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Glyphs.h"
#include "tools/ui-art/Shapes.h"

namespace uiart
{

void Style::RaisedFace(Canvas& canvas, const Shape& face, const Tone& tone, float lip, bool pressed)
{
    // For a lip of 12 the pressed face sinks 7.8 pixels, so 4.2 of the lip stay visible.
    const float sink = pressed ? lip * 0.65f : 0.0f;
    const Shape top = face.Translated({0.0f, sink});
    const Shape base = face.Translated({0.0f, lip});
    canvas.Shadow(base, Palette::SHADOW.WithAlpha(pressed ? 0.18f : 0.28f), {0.0f, pressed ? 2.0f : 6.0f},
                  pressed ? 6.0f : 10.0f);
    canvas.Fill(base, tone.dark);
    const Bounds b = top.GetBounds();
    const Color upper = pressed ? Mix(tone.light, tone.face, 0.5f) : tone.light;
    const Color lower = pressed ? Mix(tone.face, tone.dark, 0.25f) : tone.face;
    canvas.Fill(top, Paint::Vertical(b.minY, upper, b.maxY, lower));
    Gloss(canvas, top, pressed ? 0.12f : 0.22f);
}

void Style::Card(Canvas& canvas, const Shape& card, const Paint& fill, const Color& border, float borderWidth)
{
    canvas.Shadow(card, Palette::SHADOW.WithAlpha(0.22f), {0.0f, 8.0f}, 14.0f);
    canvas.Fill(card, fill);
    // Pulling the outline in by half the border first keeps the whole band inside the card's edge.
    canvas.Fill(card.Inflated(-borderWidth * 0.5f).Outlined(borderWidth), border);
}

void Style::LockBadge(Canvas& canvas, Vector2 centre, float radius)
{
    const Shape disc = shapes::Circle(centre, radius);
    canvas.Fill(disc, Palette::INK.WithAlpha(0.62f));
    canvas.Fill(disc.Inflated(-radius * 0.03f).Outlined(radius * 0.06f), Palette::WHITE.WithAlpha(0.35f));
    canvas.Fill(Place(Glyphs::Lock(), centre - Vector2{0, radius * 0.03f}, radius * 1.2f), Palette::WHITE);
}

void Style::Gloss(Canvas& canvas, const Shape& face, float opacity)
{
    const Bounds b = face.GetBounds();
    const float height = b.maxY - b.minY;
    const float inset = height * 0.07f;
    // The face's own outline, lifted by half its height, cut to the inner part of the face.
    const Shape sheen = face.Inflated(-inset).Intersect(face.Translated({0.0f, -height * 0.48f}));
    canvas.Fill(sheen, Palette::WHITE.WithAlpha(opacity));
}

Shape Style::Place(const Shape& glyph, Vector2 centre, float size)
{
    // The move puts the grid's middle on `centre`, so scaling about that same point resizes the
    // glyph without shifting it.
    const float half = Glyphs::GRID * 0.5f;
    return glyph.Translated(centre - Vector2{half, half}).Scaled(size / Glyphs::GRID, centre);
}

} // namespace uiart
