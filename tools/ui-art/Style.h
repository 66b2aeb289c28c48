#pragma once

#include "tools/ui-art/Canvas.h"

namespace uiart
{

/// Three shades of one colour: the top light, the face, and the lip under the face.
struct Tone
{
    Color light;
    Color face;
    Color dark;
};

/// The common look of the pictures: raised faces with a darker lip, a soft shadow and a gloss.
class Style
{
public:
    static Color Mix(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }

    /// A button-like face: shadow, lip `lip` pixels deep below it, a top-lit gradient and a gloss.
    /// Pressed, the face sinks onto its lip and loses most of its shadow.
    static void RaisedFace(Canvas& canvas, const Shape& face, const Tone& tone, float lip, bool pressed);
    /// A flat card lying on the page: a soft shadow under it, its fill, and a border of `borderWidth`
    /// pixels inside its outline.
    static void Card(Canvas& canvas, const Shape& card, const Paint& fill, const Color& border, float borderWidth);
    /// A round dark badge with a white lock, the mark of things still locked.
    static void LockBadge(Canvas& canvas, Vector2 centre, float radius);
    /// A soft white sheen over the upper part of a face.
    static void Gloss(Canvas& canvas, const Shape& face, float opacity);
    /// A glyph of the 128 grid, centred at `centre` and `size` pixels across.
    static Shape Place(const Shape& glyph, Vector2 centre, float size);
};

} // namespace uiart
