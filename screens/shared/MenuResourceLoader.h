#pragma once

#include "foundation/Palette.h"
#include "foundation/TSingleton.h"
#include "game/MapData.h"

#include <string>

namespace engine::ui
{
class Image;
}

/// The pictures and colours the menu and play-scene pages share, as names of `assets/ui` pictures
/// ("ui/star_full"); the season pictures follow `MapData::m_typeRoad`.
struct MenuResourceTable
{
    std::string m_sprSongPlaying = "ui/icon_play";
    std::string m_sprSongPause = "ui/icon_pause";
    std::string m_sprMusicOn = "ui/icon_music_on";
    std::string m_sprMusicOff = "ui/icon_music_off";
    std::string m_sprSoundOn = "ui/icon_sound_on";
    std::string m_sprSoundOff = "ui/icon_sound_off";
    std::string m_vibrationOn = "ui/icon_vibration_on";
    std::string m_vibrationOff = "ui/icon_vibration_off";
    std::string m_sprStarDeactive = "ui/star_empty";
    std::string m_sprStarActive = "ui/star_full";
    std::string m_sprSongBarAvailable = "ui/song_row";
    std::string m_sprSongBarUnlock = "ui/song_row_locked";
    // Dark enough to read on the white bar of an unlocked song and on the grey one of a locked song.
    engine::Color m_textColorDownloading = Palette::INK;
    engine::Color m_textColorUnlock = Palette::NIGHT_BOTTOM;
    std::string m_sprDiscPlay = "ui/icon_play";
    std::string m_sprDiscPause = "ui/icon_pause";
    std::string m_sprDiscAvailable = "ui/button_round_green";
    std::string m_sprDiscUnlock = "ui/button_round_grey";
    std::string m_btnUsing = "ui/button_green";
    std::string m_btnNotusing = "ui/button_blue";
    std::string m_btnUnlockByGem = "ui/button_orange";
    std::string m_btnUnlockByAds = "ui/button_orange";
    std::string m_btnUnlockByLevel = "ui/button_grey";
    std::string m_contentSelected = "ui/thumb_frame_selected";
    std::string m_contentUnSelected = "ui/thumb_frame";
    std::string m_spriteSpringDisc = "ui/disc_spring";
    std::string m_spriteSummerDisc = "ui/disc_summer";
    std::string m_spriteAntunmDisc = "ui/disc_autumn";
    std::string m_spriteWinterDisc = "ui/disc_winter";
    std::string m_bgSpring = "ui/bg_forest";
    std::string m_bgSummer = "ui/bg_beach";
    std::string m_bgAntunm = "ui/bg_sunset";
    std::string m_bgWinter = "ui/bg_winter";

    /// The page background of a season.
    const std::string& Background(MapData::TypeRoad season) const;
    /// The record disc of a season.
    const std::string& Disc(MapData::TypeRoad season) const;
};

/// The scene's table of menu pictures, kept across scene loads.
class MenuResourceLoader : public TSingleton<MenuResourceLoader>, public MenuResourceTable
{
public:
    /// The live table, or the defaults when none exists.
    static const MenuResourceTable& Get();
    /// Gives a page's background picture the current season's background (nothing for no picture).
    static void ShowSeasonBackground(engine::ui::Image* background);
};
