#pragma once

#include "game/GamePlayLinks.h"
#include "songs/SongData.h"

#include <vector>

/// A fixed list of song records standing in for the catalogue during a headless session.
class RunCatalogue : public SongCatalogue
{
public:
    explicit RunCatalogue(std::vector<SongData> songs) : m_songs(std::move(songs)) {}

    SongData* GetSongDataByID(int id) override
    {
        for (SongData& song : m_songs)
            if (song.m_id == id) return &song;
        return nullptr;
    }
    std::vector<SongData>& Songs() { return m_songs; }

private:
    std::vector<SongData> m_songs;
};
