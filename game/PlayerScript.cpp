/*
 * Passes a throw request on to the animation component beside it.
 */
#include "game/PlayerScript.h"

#include "game/PlayerAnimManager.h"

void PlayerScript::Awake()
{
    if (!playerAnim) playerAnim = GetComponent<PlayerAnimManager>();
}

void PlayerScript::Throwing()
{
    if (playerAnim) playerAnim->ThrowingSnow();
}
