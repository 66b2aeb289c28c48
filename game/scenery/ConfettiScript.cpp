/*
 * Plays the listed confetti bursts on OnObjectMove, skipping null entries.
 */
#include "game/scenery/ConfettiScript.h"

#include "engine/render/ParticleSystem.h"

void ConfettiScript::OnObjectMove()
{
    for (engine::ParticleSystem* burst : bursts)
        if (burst) burst->Play();
}
