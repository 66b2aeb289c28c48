#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine
{
class Animator;
class Transform;
} // namespace engine

/// Sits beside the enemy model's animator and answers its animation events: "Throw" releases the
/// enemy's ball from `HandPos` at the player.
class SnowEnemyAnimManager : public engine::Component
{
public:
    /// The model's animator; the one on this object when none was set.
    engine::Animator* anim = nullptr;
    /// A point in the enemy's hand where its ball starts.
    engine::Transform* HandPos = nullptr;

    /// The moment the enemy's ball leaves its hand (animation event "Throw").
    void Throw();
    /// Animation event "Evade"; nothing to do.
    void Evade() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The animator our listeners are on, which may go first when it is another object's.
    engine::WeakRef<engine::Animator> m_listening;
};
