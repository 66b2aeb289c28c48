#pragma once

#include "songs/BackgroundDataSave.h"
#include "songs/SongDataSave.h"

#include <cstdint>
#include <vector>

/// The player's whole saved progress: one JSON document in the settings store. The defaults are those
/// of a first launch.
struct UserData
{
    int32_t m_playerLevel = 1;
    int32_t m_staminar = 10;
    int32_t m_gem = 1000;
    bool m_music = true;
    bool m_sound = true;
    bool m_tutorial = true;
    bool m_vibration = true;
    /// `m_id` of the current song; 0 until a song has been chosen.
    int32_t m_songIndex = 0;
    /// One record per catalogue song, in the catalogue order of the first launch, later songs appended.
    std::vector<SongDataSave> m_listSongDataSave;
    /// Parallel, index by index, to the configured backgrounds (`BackgroundData::m_listBG`).
    std::vector<BackgroundDataSave> m_listBackgroundSave;
};
