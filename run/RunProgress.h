#pragma once

#include "game/GamePlayLinks.h"
#include "songs/SongDataSave.h"

#include <vector>

/// The progress a run reads and writes, kept in memory for the length of a headless session: the song
/// records seeded from the catalogue, with the store's rules (the best score and the stars never fall).
class RunProgress : public GameProgress
{
public:
    RunProgress(std::vector<SongDataSave> records, int songIndex)
        : m_records(std::move(records)), m_songIndex(songIndex)
    {
    }

    int SongIndex() const override { return m_songIndex; }
    bool Vibration() const override { return m_vibration; }
    bool Sound() const override { return m_sound; }
    void UpdateCompleteSong(int id) override
    {
        if (SongDataSave* record = Find(id)) record->m_isCompleted = true;
    }
    void UpdateScore(int score) override
    {
        if (SongDataSave* record = Find(m_songIndex))
        {
            record->m_score = score;
            if (record->m_bestScore < score) record->m_bestScore = score;
        }
    }
    void UpdateStarRate(int starRate) override
    {
        if (SongDataSave* record = Find(m_songIndex); record && record->m_starRate < starRate)
            record->m_starRate = starRate;
    }
    Nuvari::Data::Difficulty RunDifficulty() const override { return m_difficulty; }
    int BestScore() const override
    {
        const SongDataSave* record = const_cast<RunProgress*>(this)->Find(m_songIndex);
        return record ? record->m_bestScore : 0;
    }

    SongDataSave* Find(int id)
    {
        for (SongDataSave& record : m_records)
            if (record.m_id == id) return &record;
        return nullptr;
    }

    bool m_vibration = true;
    bool m_sound = true;
    Nuvari::Data::Difficulty m_difficulty = Nuvari::Data::Difficulty::Easy;

private:
    std::vector<SongDataSave> m_records;
    int m_songIndex;
};
