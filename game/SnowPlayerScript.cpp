/*
 * Passes a throw on to the animation manager, if one is set.
 */
#include "game/SnowPlayerScript.h"

#include "game/PlayerAnimManager.h"

void SnowPlayerScript::Throwing()
{
    if (playerAnim) playerAnim->ThrowingSnow();
}
