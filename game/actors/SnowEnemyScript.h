#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Vector3.h"
#include "game/actors/Skin.h"

#include <vector>

namespace engine
{
class Animator;
}

/// An enemy running down the road at the player. The game controller moves it (`OnUpdate`), tells it
/// the outcome of the throw at it (`m_hasDie`, then `Action`) and reads `m_isShoted` to pick its target.
/// It returns to the pool by deactivating itself at z -50. The fall after a hit is a tween targeted at
/// this object's transform, so `engine::DOKill(enemy->transform())` stops it.
class SnowEnemyScript : public engine::Component
{
public:
    /// The animator of the enemy's model, a child object.
    engine::Animator* anim = nullptr;
    /// Set by the controller at spawn; the enemy never reads it.
    engine::Vector3 m_endPos;
    /// Reached the throw line (world z at most 20); stays set.
    bool m_isShoted = false;
    /// The last throw at this enemy hit.
    bool m_hasDie = false;
    /// The chart note that spawned the enemy.
    int indexNode = 0;
    /// `Action` ran during this activation.
    bool hasAction = false;
    /// Alternative outfits; one, drawn at random, is shown per activation.
    std::vector<Skin> m_skins;

    /// One movement step toward the player; removes itself from the controller's list at z -50.
    void OnUpdate();
    /// The reaction to the throw just resolved: throws back after a miss, falls over after a hit.
    /// Once per activation.
    void Action();
    void HitByPlayer() { Action(); }
    /// Lets the enemy react again.
    void Move();
    void EvadeAndHit() {}
    /// Waits, then sets "Running" on the given animator.
    engine::Coroutine PlayAnim(engine::Animator* animator, float timeDelay);
    /// Waits, then clears "Die" and returns the enemy to the pool.
    engine::Coroutine Deactive(float time);

    /// World z at which an enemy becomes shot: the throw line.
    static constexpr float THROW_LINE_Z = 20.0f;
    /// World z at which an enemy leaves the road.
    static constexpr float END_OF_ROAD_Z = -50.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
