#include "game/actors/PlayerAnimManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/ActorSounds.h"
#include "game/actors/SnowPlayerScript.h"

void PlayerAnimManager::Awake()
{
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!anim) return;
    m_listening = anim;
    anim->AddEventListener(
        "Throw", [this] { OnRelease(); }, this);
}

void PlayerAnimManager::OnEnable()
{
    // The animator starts over on activation: a throw cut short there has no ball to come.
    m_pendingThrows = 0;
}

void PlayerAnimManager::OnDestroy()
{
    if (engine::Animator* listening = m_listening.Get()) listening->RemoveEventListeners(this);
}

void PlayerAnimManager::ThrowingSnow()
{
    const SnowGamePlayManager* game = SnowGamePlayManager::Instance();
    if (!game || game->m_gameState != SnowGamePlayManager::GameState::PLAYING) return;
    if (!anim) return;
    // Close notes and chords ask for the next throw before the last one reached its release: the restart
    // would put the clip back before that moment and lose the ball, so the waiting ball leaves now.
    if (m_pendingThrows > 0) OnRelease();
    ++m_pendingThrows;
    anim->SetTrigger("Throw");
}

void PlayerAnimManager::OnRelease()
{
    if (m_pendingThrows > 0) --m_pendingThrows;
    Throw();
}

void PlayerAnimManager::Throw()
{
    SnowGamePlayManager* game = SnowGamePlayManager::Instance();
    engine::GameObject* parent = gameObject()->GetParent();
    const SnowPlayerScript* figure = parent ? parent->GetComponent<SnowPlayerScript>() : nullptr;
    if (!game || !figure) return;
    const engine::Vector3 start =
        figure->m_startBallPos ? figure->m_startBallPos->position() : parent->transform().position();
    ActorSounds::Play(ActorSounds::Effect::Throw);
    game->CreateSnowBall(true, start, game->ThrowPosition());
}

void PlayerAnimManager::Dance()
{
    if (anim) anim->SetBool("Dance", true);
}

void PlayerAnimManager::DontDance()
{
    if (anim) anim->SetBool("Dance", false);
}
