#pragma once

#include "game/GamePlayLinks.h"
#include "songs/SongData.h"

#include <vector>

/// A fixed list of song records standing in for the catalogue during a headless session.
class RunCatalogue : public SongCatalogue
{
public:
    explicit RunCatalogue(std::vector<SongData> songs) : m_songs(std::move(songs)) {}

    std::optional<CatalogueSong> GetSongDataByID(int id) override
    {
        for (const SongData& song : m_songs)
            if (song.m_id == id) return CatalogueSong{song.m_name, song.m_audioClip};
        return std::nullopt;
    }
    std::vector<SongData>& Songs() { return m_songs; }

private:
    std::vector<SongData> m_songs;
};
