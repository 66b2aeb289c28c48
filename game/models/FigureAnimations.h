#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

/// The animator controllers of the figures, built once and shared by every copy (hence shared_ptr).
class FigureAnimations
{
public:
    /// Clip time of the player's ball release after the throw starts. With the ball's flight it has to
    /// stay well inside the 0.2 s between the throw and the enemy reaching the throw line.
    static constexpr float PLAYER_RELEASE_TIME = 0.04f;
    static constexpr float PLAYER_THROW_LENGTH = 0.4f;
    static constexpr float ENEMY_RELEASE_TIME = 0.22f;
    static constexpr float ENEMY_THROW_LENGTH = 0.6f;

    /// "Running" (default), "Idle", "Throw" (trigger "Throw", event "Throw" at the release), "Die"
    /// (bool "Die"); bools "Die" and "Running".
    static std::shared_ptr<const engine::AnimatorController> Enemy();
    /// "Idle" (default), "Throw" (trigger "Throw", restartable, event "Throw" at the release), "Dance"
    /// (bool "Dance").
    static std::shared_ptr<const engine::AnimatorController> Player();
};
