#pragma once

#include "engine/core/Component.h"
#include "game/GamePlayLinks.h"
#include "songlinks/MyMusicLinks.h"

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

    // The catalogue's links, which hand an imported song chosen on the song list to its own files and store.
    MyMusicProgressLink m_progress;
    MyMusicCatalogueLink m_catalogue;
    LoaderFlow m_flow;
};
