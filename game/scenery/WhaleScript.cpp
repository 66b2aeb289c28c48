/*
 * Logs a line and fires the "Jump" trigger, if an animator is set.
 */
#include "game/scenery/WhaleScript.h"

#include "engine/anim/Animator.h"
#include "foundation/PlatformLog.h"

void WhaleScript::OnObjectMove()
{
    PlatformLog::Info("WHALE");
    if (anim) anim->SetTrigger("Jump");
}
