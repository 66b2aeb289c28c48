#pragma once

#include "engine/core/Component.h"

namespace engine
{
class GameObject;
class Transform;
} // namespace engine
class PlayerAnimManager;

/// A second player component, not used by the controller: the same throw as `SnowPlayerScript`.
class PlayerScript : public engine::Component
{
public:
    /// The animation manager; the one on this object when none was set.
    PlayerAnimManager* playerAnim = nullptr;
    engine::Transform* m_startBallPos = nullptr;
    /// A scene reference that nothing reads.
    engine::GameObject* m_playControll = nullptr;

    void Throwing();

protected:
    void Awake() override;
};
