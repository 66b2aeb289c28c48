#pragma once

#include "game/GamePlayLinks.h"

#include <optional>
#include <string>

/// The controller's catalogue link in the game: the song catalogue `SongDataFactory`.
class CatalogueLink : public SongCatalogue
{
public:
    std::optional<CatalogueSong> GetSongDataByID(int id) override;
};

/// The controller's progress link in the game: the progress store `UserDataManager`, which saves every
/// change at once. Before the store has loaded, the run reads song 0 with vibration on and saves nothing.
/// A run at a difficulty other than Easy keeps its score and stars in `DifficultyProgress`; its completion
/// goes to the progress document like Easy's.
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
    Nuvari::Data::Difficulty RunDifficulty() const override;

    /// Plays every run at `difficulty` in place of the player's choice, which stays as it was (a headless
    /// run's --difficulty); nothing goes back to the choice.
    void OverrideDifficulty(std::optional<Nuvari::Data::Difficulty> difficulty) { m_override = difficulty; }

protected:
    /// The current song's key in the difficulty progress: a catalogue song's file base name.
    virtual std::string DifficultyKey() const;

private:
    std::optional<Nuvari::Data::Difficulty> m_override;
};
