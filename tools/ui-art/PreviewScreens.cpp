/*
 * Composes mock game screens from pictures already written to disk and lays them out on one sheet.
 * Load must come first: it fills the map of pictures that the drawing helpers look up by name.
 * Each screen method paints a fresh 1080 by 1920 canvas from back to front, so the order of calls
 * decides what covers what. Compose calls these methods, halves their results and places them in a
 * row. A name that was not loaded ends in an exception, not in a blank spot.
 */
#include "tools/ui-art/PreviewScreens.h"

#include "foundation/Palette.h"
#include "tools/ui-art/PngFile.h"
#include "tools/ui-art/Shapes.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace uiart
{
namespace
{

constexpr int SCREEN_W = 1080;
constexpr int SCREEN_H = 1920;

} // namespace

std::optional<PreviewScreens> PreviewScreens::Load(const std::filesystem::path& folder)
{
    std::ifstream in(folder / "manifest.json");
    // With exceptions switched off, a missing or malformed manifest gives a discarded value, which
    // the next line turns into an empty result.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("pictures")) return std::nullopt;
    PreviewScreens preview;
    for (const auto& entry : manifest["pictures"])
    {
        const std::string file = entry.value("file", "");
        std::optional<Image> image = PngFile::Load((folder / file).string());
        // One unreadable picture fails the whole load, so a preview never exists with only part of
        // its manifest.
        if (!image) return std::nullopt;
        // Stays empty for a picture without a border entry; Stretch then scales it as a whole.
        std::optional<Slice> slice;
        if (entry.contains("border"))
        {
            const auto& b = entry["border"];
            slice = Slice{b.value("left", 0), b.value("top", 0), b.value("right", 0), b.value("bottom", 0)};
        }
        // Drops the four characters of an extension such as ".png", so "star_full.png" is looked
        // up as "star_full". If two entries share a name, emplace keeps the first.
        const std::string name = file.substr(0, file.size() - 4);
        preview.m_pictures.emplace(name, Picture{std::move(*image), slice});
    }
    return preview;
}

const Image& PreviewScreens::Get(const std::string& name) const
{
    const auto found = m_pictures.find(name);
    if (found == m_pictures.end()) throw std::out_of_range("preview: no picture " + name);
    return found->second.image;
}

void PreviewScreens::Put(Canvas& canvas, const std::string& name, float cx, float cy, float scale,
                         const Color& tint) const
{
    const Image& image = Get(name);
    // At least one pixel remains however small the scale. A 128 pixel star at 0.4 rounds from 51.2
    // to 51, and centred on x 300 it starts at 300 - 25 = 275.
    const int w = std::max(1, static_cast<int>(std::lround(image.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(image.Height() * scale)));
    const Image sized = (w == image.Width() && h == image.Height()) ? image : image.Resized(w, h);
    canvas.Draw(sized, static_cast<int>(cx) - w / 2, static_cast<int>(cy) - h / 2, tint);
}

// Button and icon share one centre and scale, so callers place them as a unit. At scale 0.7 the
// icon is drawn at 0.56 and sits 5.6 pixels higher; `iconTint` leaves the button's colours alone.
void PreviewScreens::IconButton(Canvas& canvas, const std::string& button, const std::string& icon, float cx, float cy,
                                float scale, const Color& iconTint) const
{
    Put(canvas, button, cx, cy, scale);
    // The face sits above the lip, so the icon rides a little high.
    Put(canvas, icon, cx, cy - 8 * scale, scale * 0.8f, iconTint);
}

void PreviewScreens::Stretch(Canvas& canvas, const std::string& name, int left, int top, int width, int height) const
{
    const Picture& picture = m_pictures.at(name);
    const Image& src = picture.image;
    const Slice s = picture.slice.value_or(Slice{});
    // Each target pixel maps to a source pixel: borders one to one, the middle spread evenly.
    auto map = [](int d, int size, int srcSize, int lo, int hi) {
        // Takes 10 pixel borders, a 50 pixel source and a 100 pixel target. Target 5 reads source
        // 5, target 95 reads 50 - 5 = 45, and target 50 reads 10 + 40 * 30 / 80 = 25. Corners
        // therefore keep their size while the middle repeats or skips pixels.
        if (d < lo) return d;
        if (d >= size - hi) return srcSize - (size - d);
        const int middle = std::max(1, srcSize - lo - hi);
        return lo + (d - lo) * middle / std::max(1, size - lo - hi);
    };
    Image stretched(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            stretched.Blend(
                x, y,
                src.At(map(x, width, src.Width(), s.left, s.right), map(y, height, src.Height(), s.top, s.bottom)),
                1.0f);
    canvas.Draw(stretched, left, top);
}

void PreviewScreens::Background(Canvas& canvas, const std::string& name) const
{
    // Resized to the exact screen size, so a picture of other proportions is stretched rather than
    // cropped.
    canvas.Draw(Get(name).Resized(SCREEN_W, SCREEN_H), 0, 0);
}

void PreviewScreens::Dialog(Canvas& canvas, const std::string& background, int left, int top, int width,
                            int height) const
{
    Background(canvas, background);
    // The dimming goes between landscape and panel; drawn any later it would darken the dialog
    // too.
    canvas.Fill(shapes::RoundedRect({0, 0}, {SCREEN_W, SCREEN_H}, 0), Palette::INK.WithAlpha(0.4f));
    Stretch(canvas, "panel", left, top, width, height);
    // Half of the 580 pixel plate is 290, which centres it on the panel. It starts 60 pixels above
    // the panel's top edge and reaches 80 below it.
    Stretch(canvas, "panel_header", left + width / 2 - 290, top - 60, 580, 140);
    IconButton(canvas, "button_round_red", "icon_close", left + width - 70.0f, top + 20.0f, 0.7f);
}

Image PreviewScreens::Menu() const
{
    Canvas c(SCREEN_W, SCREEN_H);
    Background(c, "bg_winter");
    Put(c, "logo", 540, 250, 0.8f);
    Put(c, "plate_dark", 880, 90, 0.8f);
    Put(c, "gem_blue_small", 800, 88, 0.9f);
    IconButton(c, "button_round_blue", "icon_settings", 90, 90, 0.8f);
    // The row pictures go with the branches below: rows 2 and 3 are the locked ones and get an
    // unlock button, the others get stars and a play button. Reorder both together.
    const char* rows[] = {"song_row_highlight", "song_row", "song_row_locked", "song_row_locked", "song_row"};
    for (int i = 0; i < 5; ++i)
    {
        // Rows are 220 pixels apart, with centres from 640 down to 1520. Everything in a row is
        // placed relative to this value.
        const float y = 640 + i * 220.0f;
        Put(c, rows[i], 540, y);
        Put(c, i % 2 ? "disc_summer" : "disc_winter", 160, y - 4, 0.48f);
        Put(c, i == 0 ? "icon_pause" : "icon_play", 160, y - 4, 0.4f);
        if (i == 2)
        {
            IconButton(c, "button_orange", "icon_video", 800, y - 4, 0.55f);
        }
        else if (i == 3)
        {
            Put(c, "button_green", 800, y - 4, 0.55f);
            Put(c, "gem_blue_small", 760, y - 10, 0.7f);
        }
        else
        {
            // The count of full stars is 3 - i % 3, so row 0 shows three and rows 1 and 4 show
            // two.
            for (int s = 0; s < 3; ++s)
                Put(c, s < 3 - i % 3 ? "star_full" : "star_empty", 300 + s * 50.0f, y + 40, 0.4f);
            IconButton(c, "button_round_green", "icon_play", 860, y - 4, 0.7f);
        }
    }
    IconButton(c, "button_round_orange", "icon_background", 180, 1780);
    IconButton(c, "button_round_white", "icon_menu", 900, 1780, 1.0f, Palette::INK);
    return c.GetImage();
}

Image PreviewScreens::Play() const
{
    Canvas c(SCREEN_W, SCREEN_H);
    Background(c, "bg_beach");
    for (int i = 0; i < 5; ++i) Put(c, i < 3 ? "heart_full" : "heart_empty", 80 + i * 96.0f, 100, 0.85f);
    Put(c, "plate_dark", 860, 100);
    Put(c, "star_full", 745, 98, 0.5f);
    IconButton(c, "button_round_white", "icon_pause", 80, 240, 0.7f, Palette::INK);
    IconButton(c, "button_round_white", "icon_replay", 200, 240, 0.7f, Palette::INK);
    Put(c, "swipe_arrows", 540, 1520);
    Put(c, "hand", 640, 1640);
    Put(c, "glow", 540, 800, 1.5f, Palette::GOLD_LIGHT);
    // The vignette is painted on a canvas of its own, then laid over the finished screen at 60
    // percent opacity, so it also covers the hearts and buttons.
    Canvas flash(SCREEN_W, SCREEN_H);
    flash.Draw(Get("hit_vignette").Resized(SCREEN_W, SCREEN_H), 0, 0);
    c.Draw(flash.GetImage(), 0, 0, Color(1, 1, 1, 0.6f));
    return c.GetImage();
}

Image PreviewScreens::Result() const
{
    Canvas c(SCREEN_W, SCREEN_H);
    Background(c, "bg_sunset");
    // Dims the landscape before the rays and panel are drawn, which keeps those at full strength.
    c.Fill(shapes::RoundedRect({0, 0}, {SCREEN_W, SCREEN_H}, 0), Palette::INK.WithAlpha(0.55f));
    Put(c, "rays", 540, 520, 1.6f, Palette::GOLD_LIGHT.WithAlpha(0.5f));
    Stretch(c, "panel", 90, 460, 900, 900);
    Stretch(c, "panel_header", 240, 400, 600, 140);
    Put(c, "star_big", 300, 620, 0.7f);
    // The middle star is larger and 60 pixels higher than its neighbours, so the three form an
    // arc.
    Put(c, "star_big", 540, 560, 0.9f);
    Put(c, "star_big_empty", 780, 620, 0.7f);
    Put(c, "icon_crown", 340, 900, 0.6f, Palette::GOLD);
    Stretch(c, "progress_frame", 190, 1000, 700, 64);
    // Shares the frame's left, top and height, so only the width shows progress: 480 of 700 is
    // about 69 percent.
    Stretch(c, "progress_fill_gold", 190, 1000, 480, 64);
    Stretch(c, "song_row_locked", 110, 1120, 860, 200);
    IconButton(c, "button_round_blue", "icon_home", 380, 1500);
    IconButton(c, "button_round_green", "icon_replay", 700, 1500, 1.2f);
    return c.GetImage();
}

Image PreviewScreens::Settings() const
{
    Canvas c(SCREEN_W, SCREEN_H);
    Dialog(c, "bg_forest", 110, 520, 860, 880);
    const char* icons[] = {"icon_music_on", "icon_sound_off", "icon_vibration_on"};
    for (int i = 0; i < 3; ++i)
    {
        const float y = 760 + i * 200.0f;
        // The inset is 160 high, so starting 80 above `y` centres it on the icon and toggle of the
        // same row.
        Stretch(c, "panel_inset", 180, static_cast<int>(y) - 80, 720, 160);
        IconButton(c, "button_round_blue", icons[i], 270, y, 0.7f);
        const bool on = i != 1;
        Put(c, on ? "toggle_track_on" : "toggle_track_off", 760, y);
        // The knob sits 46 pixels to either side of the track's centre at 760: right for on, left
        // for off.
        Put(c, "toggle_knob", on ? 806.0f : 714.0f, y);
    }
    IconButton(c, "button_green", "icon_check", 540, 1330, 0.9f);
    return c.GetImage();
}

Image PreviewScreens::Backgrounds() const
{
    Canvas c(SCREEN_W, SCREEN_H);
    Dialog(c, "bg_winter", 60, 260, 960, 1500);
    struct Entry
    {
        const char* thumb;
        const char* frame;
        const char* button;
        const char* icon;
    };
    const Entry entries[] = {
        {"thumb_winter", "thumb_frame_selected", "button_green", "icon_check"},
        {"thumb_beach", "thumb_frame", "button_blue", "icon_play"},
        {"thumb_sunset_locked", "thumb_frame", "button_orange", "icon_video"},
        {"thumb_night_locked", "thumb_frame", "button_grey", "icon_lock"},
    };
    for (int i = 0; i < 4; ++i)
    {
        // The remainder picks the column and the quotient the row: entry 3 lands at x 780, y 1280.
        const float x = 300 + (i % 2) * 480.0f;
        const float y = 640 + (i / 2) * 640.0f;
        Put(c, entries[i].thumb, x, y);
        // Drawn over the thumbnail at the same centre, so the frame covers the picture's edges.
        Put(c, entries[i].frame, x, y);
        IconButton(c, entries[i].button, entries[i].icon, x, y + 260, 0.6f);
    }
    return c.GetImage();
}

Image PreviewScreens::Compose() const
{
    // The sheet's width and the loop rely on COUNT, so a screen added here needs COUNT raised as
    // well.
    const Image screens[] = {Menu(), Play(), Result(), Settings(), Backgrounds()};
    constexpr int COUNT = 5;
    const int w = SCREEN_W / 2;
    const int h = SCREEN_H / 2;
    // Five screens of 540 with six gaps of 20 make 2820 pixels, and 960 plus a margin above and
    // below makes 1000. Screen 2 starts at 20 + 2 * 560 = 1140.
    Canvas sheet(w * COUNT + (COUNT + 1) * 20, h + 40);
    sheet.Fill(shapes::RoundedRect({0, 0}, {static_cast<float>(sheet.Width()), static_cast<float>(sheet.Height())}, 0),
               Palette::INK);
    for (int i = 0; i < COUNT; ++i) sheet.Draw(screens[i].Resized(w, h), 20 + i * (w + 20), 20);
    return sheet.GetImage();
}

} // namespace uiart
