#pragma once

#include "engine/core/Component.h"

namespace engine
{
class Transform;
}
class PlayerAnimManager;

/// The player's figure of one season, on its root object; the controller activates the one of the
/// current map and asks it to throw on every note.
class SnowPlayerScript : public engine::Component
{
public:
    /// The animation manager of the player's model (a child).
    PlayerAnimManager* playerAnim = nullptr;
    /// Where the player's ball starts.
    engine::Transform* m_startBallPos = nullptr;

    /// Asks the figure to throw.
    void Throwing();
};
