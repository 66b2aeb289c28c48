/*
 * Plays the reindeer's leap through the "Fly" trigger; without an animator nothing happens.
 */
#include "game/scenery/ReindeerScript.h"

#include "engine/anim/Animator.h"

void ReindeerScript::OnObjectMove()
{
    if (anim) anim->SetTrigger("Fly");
}
