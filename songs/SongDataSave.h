#pragma once

#include <cstdint>
#include <string>

/// One song's saved progress.
struct SongDataSave
{
    /// File base name of the song (its catalogue `m_name`).
    std::string m_name;
    std::string m_songName;
    std::string m_artistName;
    /// The key by which records are found.
    int32_t m_id = 0;
    /// Score of the last finished run.
    int32_t m_score = 0;
    int32_t m_bestScore = 0;
    bool m_isFavorite = false;
    bool m_isUnlock = false;
    /// A run of the song has been finished at least once.
    bool m_isCompleted = false;
    /// Best star rating reached, 0 to 3.
    int32_t m_starRate = 0;
};
