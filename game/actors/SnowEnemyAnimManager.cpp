/*
 * Turns the animation events of the enemy's model into calls on this component, and a throw into a
 * ball requested from the controller.
 */
#include "game/actors/SnowEnemyAnimManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/ActorSounds.h"
#include "game/actors/SnowPlayerScript.h"

void SnowEnemyAnimManager::Awake()
{
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim)
    {
        // Kept apart from the public anim, which can be reassigned: the listeners must come off
        // the animator they were added to.
        m_listening = anim;
        anim->AddEventListener(
            "Throw", [this] { Throw(); }, this);
        anim->AddEventListener(
            "Evade", [this] { Evade(); }, this);
    }
}

void SnowEnemyAnimManager::OnDestroy()
{
    if (engine::Animator* listening = m_listening.Get()) listening->RemoveEventListeners(this);
}

void SnowEnemyAnimManager::Throw()
{
    SnowGamePlayManager* game = SnowGamePlayManager::Instance();
    if (!game || !game->m_player) return;
    const engine::Vector3 start = HandPos ? HandPos->position() : transform().position();
    ActorSounds::Play(ActorSounds::Effect::Throw);
    // The target is the player's position at the moment of release.
    game->CreateSnowBall(false, start, game->m_player->transform().position());
}
