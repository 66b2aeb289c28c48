#pragma once

#include "game/GamePlayScene.h"

class HeadlessPages;

/// The play scene with the actors' templates (ActorPrefabs): enemies, balls and effects for the pool, the
/// player figures and the aim marker.
class PlayScene
{
public:
    struct Built
    {
        SnowGamePlayManager* controller = nullptr;
        /// The headless pages made when `links.pages` was not given.
        HeadlessPages* pages = nullptr;
    };

    /// GamePlayScene::Build with the default actors; without `links.pages` the headless pages are made.
    static Built Build(GamePlayLinks links);
};
