/*
 * Builds icon outlines by joining, cutting and rounding simple shapes, with coordinates written
 * directly in a 128 x 128 grid whose y axis points down. The functions keep no state and return a
 * shape without colour, so the caller chooses paint and size. Some build on others: both speaker
 * variants start from Speaker, and Slashed works on a shape it is given. Where a part is cut out,
 * the order of Minus and Union decides what stays solid.
 */
#include "tools/ui-art/Glyphs.h"

#include "tools/ui-art/Shapes.h"

#include <cmath>
#include <numbers>

namespace uiart
{
namespace
{

using namespace shapes;

constexpr float PI = std::numbers::pi_v<float>;
constexpr Vector2 MIDDLE{64.0f, 64.0f};
/// Half the common stroke weight.
constexpr float LINE = 8.0f;

float Deg(float degrees)
{
    return degrees * PI / 180.0f;
}

Vector2 OnCircle(Vector2 centre, float radius, float angle)
{
    return centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace

Shape Glyphs::Play()
{
    // Inflating rounds the corners as well as growing the triangle by 8, so the points are set
    // that much further in.
    return Polygon({{48, 36}, {48, 92}, {94, 64}}).Inflated(8);
}

Shape Glyphs::Pause()
{
    return RoundedRect({34, 30}, {22, 68}, 8).Union(RoundedRect({72, 30}, {22, 68}, 8));
}

Shape Glyphs::Home()
{
    const Shape roof = Polygon({{64, 22}, {108, 60}, {20, 60}}).Inflated(6);
    const Shape body = RoundedRect({30, 52}, {68, 56}, 10);
    // The door reaches down to 118 while the body ends at 108, so its rounded lower corners fall
    // outside and the doorway is open at the bottom.
    return roof.Union(body).Minus(RoundedRect({54, 78}, {20, 40}, 8));
}

Shape Glyphs::Replay()
{
    const Vector2 centre{64, 66};
    const float radius = 34.0f;
    // Must match where the arc below stops: -40 + 300 = 260 degrees, the same direction as -100.
    // Change the start or sweep and this has to follow.
    const float end = Deg(-100.0f);
    const Shape ring = Arc(centre, radius, LINE * 2, Deg(-40.0f), Deg(300.0f));
    // The head points along the direction of travel at the end of the arc.
    const Vector2 tip = OnCircle(centre, radius, end);
    // The derivative of (cos, sin), which is the tangent in the direction of growing angles; `out`
    // is the radial direction at right angles to it.
    const Vector2 along{-std::sin(end), std::cos(end)};
    const Vector2 out{std::cos(end), std::sin(end)};
    const Shape head =
        Polygon({tip + along * 22.0f, tip + out * 18.0f - along * 4.0f, tip - out * 18.0f - along * 4.0f}).Inflated(3);
    return ring.Union(head);
}

Shape Glyphs::Gear()
{
    Shape gear = Circle(MIDDLE, 36);
    // A tooth spans y 12 to 44 and the disc's top is at 28, so the teeth sink 16 into the disc and
    // leave no seam.
    for (int i = 0; i < 8; ++i) gear = gear.Union(RoundedRect({51, 12}, {26, 32}, 6).Rotated(Deg(45.0f * i), MIDDLE));
    return gear.Minus(Circle(MIDDLE, 15));
}

Shape Glyphs::Close()
{
    return Capsule({38, 38}, {90, 90}, 10).Union(Capsule({90, 38}, {38, 90}, 10));
}

Shape Glyphs::Back()
{
    return Capsule({36, 64}, {98, 64}, LINE + 1)
        .Union(Capsule({36, 64}, {64, 36}, LINE + 1))
        .Union(Capsule({36, 64}, {64, 92}, LINE + 1));
}

Shape Glyphs::MusicNote()
{
    const Shape heads = Ellipse({40, 92}, {18, 13})
                            .Rotated(Deg(-20.0f), {40, 92})
                            .Union(Ellipse({90, 80}, {18, 13}).Rotated(Deg(-20.0f), {90, 80}));
    const Shape stems = RoundedRect({47, 30}, {11, 62}, 3).Union(RoundedRect({97, 18}, {11, 62}, 3));
    // The beam also hides the rounded tops of both stems, which start a little below its upper
    // edge.
    const Shape beam = Polygon({{47, 24}, {108, 10}, {108, 32}, {47, 46}}).Inflated(2);
    return heads.Union(stems).Union(beam);
}

Shape Glyphs::Speaker()
{
    const Shape box = RoundedRect({16, 46}, {26, 36}, 6);
    const Shape cone = Polygon({{38, 48}, {66, 24}, {66, 104}, {38, 80}}).Inflated(4);
    return box.Union(cone);
}

Shape Glyphs::SpeakerWaves()
{
    // Both arcs are centred on the cone's wide edge and sweep evenly to either side of angle 0, so
    // they open to the right.
    const Vector2 centre{66, 64};
    return Speaker()
        .Union(Arc(centre, 20, 11, Deg(-45.0f), Deg(90.0f)))
        .Union(Arc(centre, 40, 11, Deg(-50.0f), Deg(100.0f)));
}

Shape Glyphs::SpeakerMuted()
{
    const Vector2 c{96, 64};
    return Speaker()
        .Union(Capsule(c + Vector2{-13, -13}, c + Vector2{13, 13}, 6))
        .Union(Capsule(c + Vector2{13, -13}, c + Vector2{-13, 13}, 6));
}

Shape Glyphs::Vibration()
{
    const Shape phone = RoundedRect({42, 20}, {44, 88}, 11).Minus(RoundedRect({50, 32}, {28, 58}, 4));
    const Shape left = Polyline({{30, 38}, {19, 51}, {30, 64}, {19, 77}, {30, 90}}, 9);
    // The left zigzag mirrored about x = 64: matching x values add up to 128, as 30 + 98 and 19 +
    // 109 do.
    const Shape right = Polyline({{98, 38}, {109, 51}, {98, 64}, {109, 77}, {98, 90}}, 9);
    return phone.Union(left).Union(right);
}

Shape Glyphs::Lock()
{
    // A half circle from the left over the top to the right. The legs continue it at 64 - 22 = 42
    // and 64 + 22 = 86 with half its width of 13 as their radius, so the stroke stays even.
    const Shape shackle = Arc({64, 52}, 22, 13, Deg(180.0f), Deg(180.0f))
                              .Union(Capsule({42, 52}, {42, 64}, 6.5f))
                              .Union(Capsule({86, 52}, {86, 64}, 6.5f));
    const Shape body = RoundedRect({26, 58}, {76, 56}, 13);
    const Shape keyhole = Circle({64, 81}, 8).Union(Capsule({64, 82}, {64, 97}, 4));
    // The keyhole is cut last, from the finished outline.
    return shackle.Union(body).Minus(keyhole);
}

Shape Glyphs::VideoCamera()
{
    const Shape body = RoundedRect({12, 34}, {74, 60}, 13);
    const Shape lens = Polygon({{90, 64}, {114, 44}, {114, 84}}).Inflated(4);
    const Shape play = Polygon({{42, 52}, {42, 76}, {62, 64}}).Inflated(2);
    // The play mark is a hole in the body, so the ground shows through it and the icon needs just
    // one colour.
    return body.Minus(play).Union(lens);
}

Shape Glyphs::Download()
{
    const Shape arrow = Capsule({64, 18}, {64, 76}, LINE)
                            .Union(Capsule({64, 78}, {42, 56}, LINE))
                            .Union(Capsule({64, 78}, {86, 56}, LINE));
    const Shape tray = Polyline({{22, 80}, {22, 104}, {106, 104}, {106, 80}}, LINE * 1.75f);
    return arrow.Union(tray);
}

Shape Glyphs::Check()
{
    return Polyline({{30, 66}, {54, 90}, {100, 40}}, 19);
}

Shape Glyphs::Menu()
{
    return Capsule({28, 36}, {100, 36}, LINE)
        .Union(Capsule({28, 64}, {100, 64}, LINE))
        .Union(Capsule({28, 92}, {100, 92}, LINE));
}

Shape Glyphs::Picture()
{
    const Shape frame = RoundedRect({14, 24}, {100, 80}, 16).Minus(RoundedRect({26, 36}, {76, 56}, 6));
    const Shape hills = Polygon({{30, 88}, {54, 58}, {70, 76}, {82, 64}, {98, 88}}).Inflated(2);
    const Shape sun = Circle({84, 50}, 8);
    // Hills and sun are added after the frame's window is cut; cutting later would remove them, as
    // they lie inside it.
    return frame.Union(hills).Union(sun);
}

Shape Glyphs::Crown()
{
    const Shape body = Polygon({{20, 90}, {16, 44}, {42, 64}, {64, 32}, {86, 64}, {112, 44}, {108, 90}}).Inflated(4);
    const Shape band = RoundedRect({18, 90}, {92, 16}, 6);
    // The balls sit slightly above the three upper spikes of the body and overlap them, so they
    // stay attached.
    return body.Union(band).Union(Circle({16, 40}, 8)).Union(Circle({64, 27}, 8)).Union(Circle({112, 40}, 8));
}

Shape Glyphs::Heart()
{
    // The qualifier is needed: inside this class a plain Heart would find the member function
    // itself. The same holds for Star below.
    return shapes::Heart({64, 66}, 90).Inflated(6);
}

Shape Glyphs::Star()
{
    return shapes::Star({64, 68}, 50, 24, 5).Inflated(7);
}

Shape Glyphs::Plus()
{
    return Capsule({64, 28}, {64, 100}, LINE + 2).Union(Capsule({28, 64}, {100, 64}, LINE + 2));
}

Shape Glyphs::Slashed(const Shape& shape)
{
    const Vector2 from{22, 22};
    const Vector2 to{106, 106};
    // The wide bar is cut first and the narrow one added after, or the cut would erase it. Half
    // widths of 14 and 7 leave a gap of 7 on either side of the bar.
    return shape.Minus(Capsule(from, to, LINE + 6)).Union(Capsule(from, to, LINE - 1));
}

} // namespace uiart
