/*
 * Draws the stretchable and fixed parts of the interface, one group per method, and saves each
 * picture with a description, a tint flag and its slice margins. Within a group the variants share
 * one outline and one canvas size, so one can replace another without moving the layout. The
 * canvas is larger than the shape to leave room for lips and shadows. Tintable pictures are kept
 * white and grey so that the colour can come later.
 */
#include "tools/ui-art/WidgetArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Glyphs.h"
#include "tools/ui-art/Shapes.h"
#include "tools/ui-art/Style.h"

#include <string>

namespace uiart
{
namespace
{

using namespace Palette;
using shapes::Capsule;
using shapes::Circle;
using shapes::RoundedRect;

// `name` ends the file name and `use` ends the description saved with it.
struct NamedTone
{
    const char* name;
    Tone tone;
    const char* use;
};

// Both button methods walk this table, so one row yields four pictures: wide and round, each at
// rest and pressed.
const NamedTone BUTTON_TONES[] = {
    {"green", {GREEN_LIGHT, GREEN, GREEN_DARK}, "primary action: play, revive, using"},
    {"blue", {BLUE_LIGHT, BLUE, BLUE_DARK}, "primary action on winter pages, select"},
    {"white", {WHITE, ICE_50, ICE_300}, "secondary action, dark text"},
    {"orange", {ORANGE_LIGHT, ORANGE, ORANGE_DARK}, "warning, unlock by video"},
    {"red", {HEART_LIGHT, HEART, HEART_DARK}, "destructive or close"},
    {"grey", {GREY_LIGHT, GREY, GREY_DARK}, "disabled, unlock by level"},
};

/// Tintable artwork: a white face with a light grey lip, so that a tint keeps the shading.
const Tone TINT_TONE{WHITE, Color::FromHex(0xF2F2F2), Color::FromHex(0xB8B8B8)};

} // namespace

void WidgetArt::Generate(AssetWriter& out)
{
    Panels(out);
    Buttons(out);
    RoundButtons(out);
    Plates(out);
    ProgressBar(out);
    Toggle(out);
    SongRows(out);
    Frames(out);
}

void WidgetArt::Panels(AssetWriter& out)
{
    const Shape face = RoundedRect({20, 14}, {216, 216}, 44);
    // The margins must hold the rounded corners, or stretching would bend them: at the sides a
    // corner ends 20 + 44 = 64 pixels in, within the 72.
    const Slice slice{72, 72, 72, 80};
    {
        Canvas canvas(256, 256);
        Style::Card(canvas, face, Paint::Vertical(14, WHITE, 230, CREAM), ICE_100, 5);
        // An upward offset shades the lower inside edge, so the panel looks raised; the recessed
        // well below uses a downward one.
        canvas.InnerShadow(face, ICE_300.WithAlpha(0.45f), {0, -7}, 4);
        out.Save("panel", canvas, {"page and message box background", false, slice});
    }
    {
        Canvas canvas(256, 256);
        canvas.Shadow(face, SHADOW.WithAlpha(0.25f), {0, 10}, 20);
        canvas.Fill(face, WHITE);
        canvas.InnerShadow(face, Color::FromHex(0xBBBBBB).WithAlpha(0.5f), {0, -7}, 4);
        out.Save("panel_tint", canvas, {"panel in any colour", true, slice});
    }
    {
        // A recessed well inside a panel, for lists and the switches of the settings page.
        Canvas canvas(160, 160);
        const Shape well = RoundedRect({4, 4}, {152, 152}, 32);
        canvas.Fill(well, ICE_50);
        canvas.InnerShadow(well, ICE_500.WithAlpha(0.35f), {0, 5}, 6);
        out.Save("panel_inset", canvas, {"recessed area inside a panel", false, Slice{44, 44, 44, 44}});
    }
    {
        Canvas canvas(420, 140);
        // The plate ends at 110; the lip adds 10 and the shadow 6 and 10 more, which makes 136 of
        // the canvas's 140.
        const Shape ribbon = RoundedRect({14, 10}, {392, 100}, 30);
        Style::RaisedFace(canvas, ribbon, {BLUE_LIGHT, BLUE, BLUE_DARK}, 10, false);
        out.Save("panel_header", canvas, {"title plate on top of a panel", false, Slice{60, 50, 60, 60}});
    }
}

void WidgetArt::Buttons(AssetWriter& out)
{
    // The radius is half the height, so the ends are full half circles.
    const Shape face = RoundedRect({12, 10}, {396, 120}, 60);
    const Slice slice{80, 64, 80, 80};
    // One call saves two pictures, the second with `_pressed` added to its name. Only the face
    // moves inside the unchanged canvas, so swapping them on a press does not shift the button.
    auto save = [&](const std::string& name, const Tone& tone, bool tint, const std::string& use) {
        for (bool pressed : {false, true})
        {
            Canvas canvas(420, 164);
            Style::RaisedFace(canvas, face, tone, 12, pressed);
            out.Save(name + (pressed ? "_pressed" : ""), canvas, {use + (pressed ? ", pressed" : ""), tint, slice});
        }
    };
    for (const NamedTone& tone : BUTTON_TONES)
        save(std::string("button_") + tone.name, tone.tone, false, std::string("wide button: ") + tone.use);
    save("button_tint", TINT_TONE, true, "wide button in any colour");
}

void WidgetArt::RoundButtons(AssetWriter& out)
{
    // Centred sideways but set high: the disc ends at 150, and the lip and shadow use the 26
    // pixels below it.
    const Shape face = Circle({84, 78}, 72);
    auto save = [&](const std::string& name, const Tone& tone, bool tint, const std::string& use) {
        for (bool pressed : {false, true})
        {
            Canvas canvas(168, 176);
            Style::RaisedFace(canvas, face, tone, 10, pressed);
            // No slice margins, because a circle cannot be stretched in parts.
            out.Save(name + (pressed ? "_pressed" : ""), canvas, {use + (pressed ? ", pressed" : ""), tint, {}});
        }
    };
    for (const NamedTone& tone : BUTTON_TONES)
        save(std::string("button_round_") + tone.name, tone.tone, false, std::string("round icon button: ") + tone.use);
    save("button_round_tint", TINT_TONE, true, "round icon button in any colour");
}

void WidgetArt::Plates(AssetWriter& out)
{
    {
        Canvas canvas(8, 8);
        canvas.Fill(RoundedRect({0, 0}, {8, 8}, 0), WHITE);
        out.Save("pixel_white", canvas, {"plain fill for dark panels and flat areas, tinted", true, Slice{2, 2, 2, 2}});
    }
    {
        // Dark glass behind the score and the gem balance, readable over any landscape.
        Canvas canvas(300, 100);
        const Shape plate = RoundedRect({4, 4}, {292, 92}, 46);
        canvas.Fill(plate, INK.WithAlpha(0.5f));
        // The 3 pixel line runs from 0.5 to 3.5 pixels inside the edge.
        canvas.Fill(plate.Inflated(-2).Outlined(3), WHITE.WithAlpha(0.25f));
        // The side margins of 50 are the inset of 4 plus the end radius of 46, so just the
        // straight middle stretches.
        out.Save("plate_dark", canvas, {"score and gem balance counter", false, Slice{50, 0, 50, 0}});
    }
    {
        Canvas canvas(140, 76);
        const Shape tag = RoundedRect({6, 4}, {128, 56}, 28);
        Style::RaisedFace(canvas, tag, {HEART_LIGHT, HEART, HEART_DARK}, 6, false);
        out.Save("badge_new", canvas, {"\"new\" badge of a song row; text on top", false, Slice{34, 0, 34, 0}});
    }
    {
        Canvas canvas(160, 160);
        Style::LockBadge(canvas, {80, 80}, 70);
        out.Save("badge_lock", canvas, {"lock mark over a locked background thumbnail", false, {}});
    }
}

void WidgetArt::ProgressBar(AssetWriter& out)
{
    const Shape frame = RoundedRect({2, 2}, {596, 60}, 30);
    // Inset by 7 on every side with a radius smaller by 7, which keeps the white rim even around
    // the ends.
    const Shape inner = RoundedRect({9, 9}, {582, 46}, 23);
    // Both outlines finish their curves at the same place, 2 + 30 = 9 + 23 = 32, so one slice
    // serves frame and fills.
    const Slice slice{32, 0, 32, 0};
    {
        Canvas canvas(600, 64);
        canvas.Fill(frame, WHITE);
        canvas.Fill(inner, INK.WithAlpha(0.55f));
        canvas.InnerShadow(inner, SHADOW.WithAlpha(0.45f), {0, 4}, 5);
        out.Save("progress_frame", canvas, {"progress bar frame (loading, downloads)", false, slice});
    }
    auto fill = [&](const std::string& name, const Tone& tone, bool tint, const std::string& use) {
        // Same canvas size as the frame, so a fill laid over it at the same position lands in the
        // opening.
        Canvas canvas(600, 64);
        canvas.Fill(inner, Paint::Vertical(9, tone.light, 55, tone.face));
        // The bar is 46 high; overlapping it with itself moved down by 23 leaves its lower half to
        // darken.
        canvas.Fill(inner.Intersect(inner.Translated({0, 23})), tone.dark.WithAlpha(0.35f));
        Style::Gloss(canvas, inner, 0.35f);
        out.Save(name, canvas, {use, tint, slice});
    };
    fill("progress_fill", {GREEN_LIGHT, GREEN, GREEN_DARK}, false, "progress bar fill, drawn inside the frame");
    fill("progress_fill_gold", {GOLD_LIGHT, GOLD, GOLD_DARK}, false, "score or unlock progress fill");
    fill("progress_fill_tint", TINT_TONE, true, "progress bar fill in any colour");
}

void WidgetArt::Toggle(AssetWriter& out)
{
    const Shape track = RoundedRect({4, 4}, {176, 92}, 46);
    auto save = [&](const std::string& name, const Tone& tone, const std::string& use) {
        Canvas canvas(184, 100);
        // The gradient runs from the darker shade down to the lighter one, the reverse of a raised
        // face, so the track looks sunken.
        canvas.Fill(track, Paint::Vertical(4, tone.face, 96, tone.light));
        canvas.InnerShadow(track, tone.dark.WithAlpha(0.8f), {0, 6}, 6);
        out.Save(name, canvas, {use, false, {}});
    };
    save("toggle_track_on", {GREEN_LIGHT, GREEN, GREEN_DARK}, "switch track, on; knob on the right");
    save("toggle_track_off", {GREY_LIGHT, GREY, GREY_DARK}, "switch track, off; knob on the left");
    Canvas canvas(100, 100);
    // The radius of 38 leaves a gap of 8 inside the track's half height of 46. The centre sits 4
    // pixels high to make room for the shadow.
    const Shape knob = Circle({50, 46}, 38);
    canvas.Shadow(knob, SHADOW.WithAlpha(0.35f), {0, 4}, 6);
    canvas.Fill(knob, Paint::Vertical(8, WHITE, 84, ICE_100));
    canvas.Fill(knob.Inflated(-1).Outlined(2), ICE_300.WithAlpha(0.6f));
    out.Save("toggle_knob", canvas, {"switch knob, slides over the track", false, {}});
}

void WidgetArt::SongRows(AssetWriter& out)
{
    const Shape card = RoundedRect({16, 12}, {928, 176}, 40);
    // The corners end 16 + 40 = 56 pixels from the sides, inside the margins of 64.
    const Slice slice{64, 60, 64, 72};
    {
        Canvas canvas(960, 210);
        Style::Card(canvas, card, Paint::Vertical(12, WHITE, 188, ICE_50), ICE_100, 4);
        out.Save("song_row", canvas, {"song list row, unlocked song", false, slice});
    }
    {
        Canvas canvas(960, 210);
        // With no offset the shadow spreads evenly and becomes a golden glow.
        canvas.Shadow(card, GOLD.WithAlpha(0.8f), {0, 0}, 14);
        canvas.Fill(card, Paint::Vertical(12, WHITE, 188, CREAM));
        // A band 8 pixels wide inside the edge, twice the border of the ordinary row.
        canvas.Fill(card.Inflated(-4).Outlined(8), Paint::Vertical(12, GOLD_LIGHT, 188, GOLD));
        out.Save("song_row_highlight", canvas, {"song list row, the song now previewing", false, slice});
    }
    {
        Canvas canvas(960, 210);
        Style::Card(canvas, card, Paint::Vertical(12, GREY_LIGHT, 188, Style::Mix(GREY_LIGHT, GREY, 0.4f)), GREY, 4);
        out.Save("song_row_locked", canvas, {"song list row, locked song", false, slice});
    }
}

void WidgetArt::Frames(AssetWriter& out)
{
    // Frames lie over a 216 x 384 thumbnail; the opening is transparent.
    const Shape outer = RoundedRect({6, 6}, {236, 404}, 34);
    // The opening is exactly 216 by 384 with the thumbnail's own corner radius of 24, and these
    // must change together. The outer radius is larger by the rim's 10.
    const Shape opening = RoundedRect({16, 16}, {216, 384}, 24);
    const Slice slice{52, 52, 52, 52};
    {
        Canvas canvas(248, 416);
        // The shadow is cast by the rim alone, not by the full outline.
        canvas.Shadow(outer.Minus(opening), SHADOW.WithAlpha(0.3f), {0, 4}, 8);
        canvas.Fill(outer.Minus(opening), WHITE);
        out.Save("thumb_frame", canvas, {"background thumbnail frame, not selected", false, slice});
    }
    {
        Canvas canvas(248, 416);
        // Growing outwards by 2 and inwards by 1 makes the rim 13 pixels wide instead of 10, so it
        // laps one pixel over the picture.
        const Shape ring = outer.Inflated(2).Minus(opening.Inflated(-1));
        canvas.Shadow(ring, GOLD.WithAlpha(0.9f), {0, 0}, 10);
        canvas.Fill(ring, Paint::Vertical(4, GOLD_LIGHT, 412, GOLD));
        // This dark line covers the first 2 pixels outside the opening, leaving a thin golden edge
        // within it.
        canvas.Fill(opening.Inflated(1).Outlined(2), GOLD_DARK);
        out.Save("thumb_frame_selected", canvas, {"background thumbnail frame, selected", false, slice});
    }
}

} // namespace uiart
