/*
 * Turns a table of names, glyph functions and usage notes into one white picture per row. Generate
 * calls the row's function, fills the shape on a fresh canvas and saves it under the row's name.
 * To add an icon it is enough to add a row, as long as its glyph is drawn on the same grid.
 */
#include "tools/ui-art/IconArt.h"

#include "foundation/Palette.h"
#include "tools/ui-art/Glyphs.h"

#include <functional>

namespace uiart
{

void IconArt::Generate(AssetWriter& out)
{
    struct Icon
    {
        const char* name;
        // Takes no arguments, so plain glyph functions fit directly. Slashed needs a shape and is
        // wrapped in a lambda, which also builds the off icon from the very shape of its on icon,
        // so the pair stays aligned.
        std::function<Shape()> glyph;
        const char* use;
    };
    const Icon icons[] = {
        {"icon_play", Glyphs::Play, "play a song; a row's idle play-state; disc button while paused"},
        {"icon_pause", Glyphs::Pause, "pause; a row's play-state while previewing"},
        {"icon_home", Glyphs::Home, "result page home button"},
        {"icon_replay", Glyphs::Replay, "replay and restart buttons"},
        {"icon_settings", Glyphs::Gear, "settings button"},
        {"icon_close", Glyphs::Close, "close buttons of pages"},
        {"icon_back", Glyphs::Back, "back to the menu"},
        {"icon_music_on", Glyphs::MusicNote, "music switch on"},
        {"icon_music_off", [] { return Glyphs::Slashed(Glyphs::MusicNote()); }, "music switch off"},
        {"icon_sound_on", Glyphs::SpeakerWaves, "sound switch on"},
        {"icon_sound_off", Glyphs::SpeakerMuted, "sound switch off"},
        {"icon_vibration_on", Glyphs::Vibration, "vibration switch on"},
        {"icon_vibration_off", [] { return Glyphs::Slashed(Glyphs::Vibration()); }, "vibration switch off"},
        {"icon_lock", Glyphs::Lock, "locked songs and backgrounds"},
        {"icon_video", Glyphs::VideoCamera, "unlock or revive by watching a video"},
        {"icon_download", Glyphs::Download, "a song that still has to be downloaded"},
        {"icon_check", Glyphs::Check, "selected, done"},
        {"icon_menu", Glyphs::Menu, "song list, menu"},
        {"icon_background", Glyphs::Picture, "background selection button"},
        {"icon_crown", Glyphs::Crown, "best score label"},
        {"icon_heart", Glyphs::Heart, "a life, for tinting"},
        {"icon_star", Glyphs::Star, "a star, for tinting"},
        {"icon_plus", Glyphs::Plus, "get more gems"},
    };
    for (const Icon& icon : icons)
    {
        // The size equals Glyphs::GRID, so glyph coordinates are used as pixels without scaling.
        Canvas canvas(128, 128);
        canvas.Fill(icon.glyph(), Palette::WHITE);
        out.Save(icon.name, canvas, {icon.use, true, {}});
    }
}

} // namespace uiart
