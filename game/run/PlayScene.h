#pragma once

#include "engine/anim/AnimatorController.h"
#include "game/GamePlayLinks.h"
#include "game/TypePool.h"

#include <memory>
#include <vector>

class HeadlessPages;
class SnowGamePlayManager;

/// The objects of the play scene, made from code: camera and road (GamePlayScene), music source, chart
/// loader, object pool with the enemy, ball and effect templates, one player figure and hit effect per
/// season, the aim marker and the game controller. Call it from a scene's builder, so that every Awake runs after the whole build.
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

    /// Builds the scene into the active scene, with the road and scenery of the season unless `scenery` is
    /// false. Links left empty are skipped, except the pages: without them the headless pages are made.
    static Built Build(GamePlayLinks links, bool scenery = true);

    static std::shared_ptr<const engine::AnimatorController> PlayerAnimator();
    static std::shared_ptr<const engine::AnimatorController> EnemyAnimator();
    static std::vector<TypePool> PoolConfig();
};
