/*
 * Builds words as one outline from strokes with round ends. Letters are drawn with the baseline at
 * y = 0 and up as negative, x-height at -100 and tall letters at -150. Glyph gives a letter's
 * shape and width, and Word sets the letters side by side, joins them and then scales and moves
 * the result. Widths run between the centre lines of the outer strokes, so Word has to add the
 * stroke itself.
 */
#include "tools/ui-art/LogoLetters.h"

#include "tools/ui-art/Shapes.h"

#include <cassert>
#include <numbers>

namespace uiart
{
namespace
{

using shapes::Arc;
using shapes::Capsule;
using shapes::Circle;

constexpr float R = LogoLetters::STROKE;
constexpr float W = R * 2.0f;
constexpr float GAP = 10.0f;

float Deg(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The round caps reach R beyond both ends, so callers pass ends moved in by R: -100 + R to -R
// fills exactly -100 to 0.
Shape Stem(float x, float top, float bottom)
{
    return Capsule({x, top}, {x, bottom}, R);
}

/// The arch of an n or h: up from the left stem, over, down the right leg, within the x-height.
Shape Arch(float radius)
{
    const float centreY = -100 + R + radius;
    return Arc({radius, centreY}, radius, W, Deg(180), Deg(180)).Union(Stem(radius * 2, centreY, -R));
}

/// A bowl of radius 34 sitting on the baseline, as in d and p.
Shape Bowl()
{
    return shapes::Ring({34, -50}, 34, W);
}

/// An S of `height` including its stroke of half weight `stroke`: two bowls open on opposite sides.
Shape Ess(float height, float stroke)
{
    const float radius = (height - stroke * 2) / 4.0f;
    // Height is four radii plus two half strokes. The upper arc starts at its lowest point and the
    // lower arc at its highest; these are the same point, so the halves join smoothly.
    return Arc({radius, -stroke - radius * 3}, radius, stroke * 2, Deg(90), Deg(245))
        .Union(Arc({radius, -stroke - radius}, radius, stroke * 2, Deg(-90), Deg(245)));
}

} // namespace

LogoLetters::Letter LogoLetters::Glyph(char c)
{
    switch (c)
    {
    case 'S': return {Ess(150, R), (150 - W) / 2};
    case 's': return {Ess(100, R * 0.8f), (100 - W * 0.8f) / 2};
    case 'p': return {Stem(0, -100 + R, 34).Union(Bowl()), 68};
    case 'i': return {Stem(0, -100 + R, -R).Union(Circle({0, -140}, R + 2)), 0};
    case 'l': return {Stem(0, -150 + R, -R), 0};
    case 'n': return {Stem(0, -100 + R, -R).Union(Arch(34)), 68};
    case 'h': return {Stem(0, -150 + R, -R).Union(Arch(34)), 68};
    case 'd': return {Bowl().Union(Stem(68, -150 + R, -R)), 68};
    // The arc runs from 70 to 360 degrees and so ends at the right end of the crossbar, leaving
    // the opening below it.
    case 'e': return {Arc({34, -50}, 34, W, Deg(70), Deg(290)).Union(Capsule({0, -50}, {68, -50}, R * 0.8f)), 68};
    case 'u':
        return {Arc({34, -50}, 34, W, Deg(0), Deg(180)).Union(Stem(0, -100 + R, -50)).Union(Stem(68, -100 + R, -R)),
                68};
    case 'R':
    {
        const float top = -150 + R;
        const float mid = -70;
        // Half the distance between the two bars, so that the arc meets both.
        const float radius = (mid - top) / 2.0f;
        const Shape bowl = Capsule({0, top}, {30, top}, R)
                               .Union(Arc({30, top + radius}, radius, W, Deg(-90), Deg(180)))
                               .Union(Capsule({30, mid}, {0, mid}, R));
        return {Stem(0, top, -R).Union(bowl).Union(Capsule({28, mid}, {70, -R}, R)), 70};
    }
    // A character without a case has no shape; Word draws nothing for it but still moves on.
    default: return {};
    }
}

Shape LogoLetters::Word(std::string_view text, Vector2 origin, float scale)
{
    std::optional<Shape> word;
    // Starts at R so that the first stroke's left edge, not its centre line, is at 0.
    float x = R;
    for (char c : text)
    {
        const Letter letter = Glyph(c);
        if (letter.shape)
        {
            const Shape placed = letter.shape->Translated({x, 0});
            word = word ? word->Union(placed) : placed;
        }
        // The full stroke width covers half a stroke of this letter and half of the next, which
        // leaves GAP between their edges.
        x += letter.width + W + GAP;
    }
    assert(word && "a word needs at least one known letter");
    // Scaling about (0, 0) comes before the move, so `origin` is the baseline's left end at any
    // scale; the other order would scale the position too.
    return word->Scaled(scale, {0, 0}).Translated(origin);
}

} // namespace uiart
