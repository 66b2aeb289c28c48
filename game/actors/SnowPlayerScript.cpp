/*
 * Hands a throw request to the animation manager, if one is set.
 */
#include "game/actors/SnowPlayerScript.h"

#include "game/actors/PlayerAnimManager.h"

void SnowPlayerScript::Throwing()
{
    if (playerAnim) playerAnim->ThrowingSnow();
}
