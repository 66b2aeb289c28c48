#include "game/SnowEnemyAnimManager.h"

#include "engine/anim/Animator.h"

void SnowEnemyAnimManager::Awake()
{
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim)
    {
        anim->AddEventListener("Throw", [this] { Throw(); }, this);
        anim->AddEventListener("Evade", [this] { Evade(); }, this);
    }
}

void SnowEnemyAnimManager::OnDestroy()
{
    if (anim) anim->RemoveEventListeners(this);
}

void SnowEnemyAnimManager::Throw()
{
    // FIXME: ask the controller for the enemy's ball once it is in the tree.
}
