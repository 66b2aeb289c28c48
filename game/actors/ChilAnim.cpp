/*
 * Fills an unset animator reference from the same object on waking.
 */
#include "game/actors/ChilAnim.h"

#include "engine/anim/Animator.h"

void ChilAnim::Awake()
{
    if (!childAnim) childAnim = GetComponent<engine::Animator>();
}
