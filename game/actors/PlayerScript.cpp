/*
 * Passes a throw request to the animation manager, looked up on waking when unset.
 */
#include "game/actors/PlayerScript.h"

#include "game/actors/PlayerAnimManager.h"

void PlayerScript::Awake()
{
    if (!playerAnim) playerAnim = GetComponent<PlayerAnimManager>();
}

void PlayerScript::Throwing()
{
    if (playerAnim) playerAnim->ThrowingSnow();
}
