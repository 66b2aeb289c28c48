#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine
{
class Animator;
}

/// Sits beside the player model's animator: starts the throw and the dance, and answers the throw's
/// release event by asking the controller for a ball.
class PlayerAnimManager : public engine::Component
{
public:
    /// The model's animator; the one on this object when none was set.
    engine::Animator* anim = nullptr;

    /// Starts the throw animation, only while a song is being played.
    void ThrowingSnow();
    /// The release of the throw (animation event "Throw"): the player's ball leaves from the parent's
    /// `m_startBallPos` toward the aimed landing point.
    void Throw();
    void Dance();
    void DontDance();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// The release event of the throw animation.
    void OnRelease();

    /// Throws started whose ball has not left the hand yet.
    int m_pendingThrows = 0;
    /// The animator our listeners are on, which may go first when it is another object's.
    engine::WeakRef<engine::Animator> m_listening;
};
