#pragma once

#include <cstdint>
#include <string>

/// One song's saved progress.
struct SongDataSave
{
    std::string m_name;
    std::string m_songName;
    std::string m_artistName;
    int32_t m_id = 0;
    int32_t m_score = 0;
    int32_t m_bestScore = 0;
    bool m_isFavorite = false;
    bool m_isUnlock = false;
    bool m_isCompleted = false;
    int32_t m_starRate = 0;
};
