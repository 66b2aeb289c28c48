#pragma once

#include "songlinks/SongsLinks.h"

// While an imported song is chosen (mymusic::ChosenSong), the play scene reads it and scores it through
// these links, beside the catalogue's: its files in the data folder, its Easy progress under its own store
// key and its other difficulties' beside the catalogue songs'.
// Otherwise every call goes to the catalogue's links unchanged.

#include "mymusic/MyMusicStore.h"

/// The difficulty an imported song's run plays: the player's choice on its row, Easy when none was made.
Nuvari::Data::Difficulty ChosenDifficulty(const mymusic::ImportedSong& song);
/// A finished run of an imported song: Easy's result in the imported songs' store, another difficulty's in
/// the difficulty progress under the song's content key. A failed write is logged.
engine::Result<void> RecordImportedRun(const mymusic::ImportedSong& song, Nuvari::Data::Difficulty difficulty,
                                       int score, int starRate);

class MyMusicCatalogueLink : public CatalogueLink
{
public:
    std::optional<CatalogueSong> GetSongDataByID(int id) override;

private:
    std::shared_ptr<engine::AudioClip> m_clip;
    std::string m_clipName;
};

class MyMusicProgressLink : public ProgressLink
{
public:
    int SongIndex() const override;
    void UpdateCompleteSong(int id) override;
    void UpdateScore(int score) override;
    void UpdateStarRate(int starRate) override;
    int BestScore() const override;

protected:
    std::string DifficultyKey() const override;

private:
    /// Whether the run's result goes to the imported songs' store: an imported song at Easy. Its other
    /// difficulties keep their results where a catalogue song's do, under the song's content key.
    bool KeepsImportedEasy() const;

    int m_score = 0;
};
