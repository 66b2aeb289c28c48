#pragma once

#include "engine/core/Component.h"
#include "game/GamePlayLinks.h"
#include "songlinks/SongsLinks.h"

/// What the play scene's controller reaches in the running game: the progress store, the catalogue
/// and the scene loader. Lives on a play-scene object, as long as the controller.
class SceneLinks : public engine::Component
{
public:
    /// The links with these adapters and the given pages.
    GamePlayLinks Links(GamePages* pages);

private:
    class LoaderFlow : public GameSceneFlow
    {
    public:
        engine::Coroutine LoadMenuScene() override;
        void LoadSceneGame() override;
    };

    ProgressLink m_progress;
    CatalogueLink m_catalogue;
    LoaderFlow m_flow;
};
