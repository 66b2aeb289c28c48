#pragma once

#include "engine/core/Component.h"
#include "game/GamePlayLinks.h"

/// What the play scene's controller reaches in the running game: the progress store, the catalogue
/// and the scene loader. Lives on a play-scene object, as long as the controller.
class SceneLinks : public engine::Component
{
public:
    /// The links with these adapters and the given pages.
    GamePlayLinks Links(GamePages* pages);

private:
    class StoreProgress : public GameProgress
    {
    public:
        int SongIndex() const override;
        bool Vibration() const override;
        void UpdateCompleteSong(int id) override;
        void UpdateScore(int score) override;
        void UpdateStarRate(int starRate) override;
        int BestScore() const override;
    };
    class StoreCatalogue : public SongCatalogue
    {
    public:
        SongData* GetSongDataByID(int id) override;
    };
    class LoaderFlow : public GameSceneFlow
    {
    public:
        engine::Coroutine LoadMenuScene() override;
        void LoadSceneGame() override;
    };

    StoreProgress m_progress;
    StoreCatalogue m_catalogue;
    LoaderFlow m_flow;
};
