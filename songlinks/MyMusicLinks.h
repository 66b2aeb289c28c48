#pragma once

#include "songlinks/SongsLinks.h"

// While an imported song is chosen (mymusic::ChosenSong), the play scene reads it and scores it through
// these links, beside the catalogue's: its files in the data folder, its progress under its own store key.
// Otherwise every call goes to the catalogue's links unchanged.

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

private:
    int m_score = 0;
};
