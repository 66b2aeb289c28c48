#pragma once

#include "game/GamePlayLinks.h"

/// The controller's catalogue link in the game: the song catalogue `SongDataFactory`.
class CatalogueLink : public SongCatalogue
{
public:
    std::optional<CatalogueSong> GetSongDataByID(int id) override;
};

/// The controller's progress link in the game: the progress store `UserDataManager`, which saves every
/// change at once. Before the store has loaded, the run reads song 0 with vibration on and saves nothing.
class ProgressLink : public GameProgress
{
public:
    int SongIndex() const override;
    bool Vibration() const override;
    bool Sound() const override;
    void UpdateCompleteSong(int id) override;
    void UpdateScore(int score) override;
    void UpdateStarRate(int starRate) override;
    void BeginChanges() override;
    void CommitChanges() override;
    int BestScore() const override;
};
