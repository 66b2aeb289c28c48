#include "game/PlayerAnimManager.h"

#include "engine/anim/Animator.h"

void PlayerAnimManager::Awake()
{
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim) anim->AddEventListener("Throw", [this] { Throw(); }, this);
}

void PlayerAnimManager::OnDestroy()
{
    if (anim) anim->RemoveEventListeners(this);
}

void PlayerAnimManager::ThrowingSnow()
{
    // FIXME: only while the controller plays a song, once it is in the tree.
    if (anim) anim->SetTrigger("Throw");
}

void PlayerAnimManager::Throw()
{
    // FIXME: ask the controller for the player's ball once it is in the tree.
}

void PlayerAnimManager::Dance()
{
    if (anim) anim->SetBool("Dance", true);
}

void PlayerAnimManager::DontDance()
{
    if (anim) anim->SetBool("Dance", false);
}
