#pragma once

#include "engine/core/Component.h"
#include "game/GamePlayLinks.h"

/// Keeps a run that the console jumped forward out of the saved progress: it stands in for the run's
/// progress link, answering what the run reads and dropping the score, stars and completion it would
/// write. It lives on the run's object, so it goes with the run.
class UnsavedRun : public engine::Component, public GameProgress
{
public:
    explicit UnsavedRun(GameProgress* saved) : m_saved(saved) {}

    int SongIndex() const override { return m_saved ? m_saved->SongIndex() : 0; }
    bool Vibration() const override { return m_saved && m_saved->Vibration(); }
    bool Sound() const override { return m_saved && m_saved->Sound(); }
    int BestScore() const override { return m_saved ? m_saved->BestScore() : 0; }
    void UpdateCompleteSong(int /*id*/) override {}
    void UpdateScore(int /*score*/) override {}
    void UpdateStarRate(int /*starRate*/) override {}

private:
    GameProgress* m_saved;
};
