#pragma once

#include "engine/anim/AnimatorController.h"
#include "game/GamePlayScene.h"
#include "game/TypePool.h"

#include <memory>
#include <vector>


class HeadlessPages;

/// The actors of a headless play scene: enemy, ball and effect templates for the pool, the player figures
/// and the aim marker, each with its animator where it throws.
class PlayScene
{
public:
    /// When the player's ball leaves the hand, in seconds into the throw. The throw starts 0.2 s before
    /// its enemy reaches the throw line; the release, the 0.08 s flight and a frame at each hand-over
    /// (routine to animator, animator to ball, ball to score) must all fit in those 0.2 s.
    static constexpr float PLAYER_RELEASE_TIME = 0.05f;
    /// When a missed enemy's ball leaves its hand.
    static constexpr float ENEMY_RELEASE_TIME = 0.15f;

    struct Built
    {
        SnowGamePlayManager* controller = nullptr;
        /// The headless pages made when `links.pages` was not given.
        HeadlessPages* pages = nullptr;
    };

    /// What GamePlayScene::Build places.
    static GamePlayScene::Actors Actors();
    /// GamePlayScene::Build with these actors; without `links.pages` the headless pages are made.
    static Built Build(GamePlayLinks links);

    static std::shared_ptr<const engine::AnimatorController> PlayerAnimator();
    static std::shared_ptr<const engine::AnimatorController> EnemyAnimator();
    static std::vector<TypePool> PoolConfig();
};
