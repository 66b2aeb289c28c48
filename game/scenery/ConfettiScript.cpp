#include "game/scenery/ConfettiScript.h"

#include "engine/render/ParticleSystem.h"
#include "game/hud/UIManager.h"

void ConfettiScript::OnObjectMove()
{
    // The bonus text shows a while after the bonus: the confetti celebrates with it, not before it.
    StartCoroutine(BurstWithTheText());
}

engine::Coroutine ConfettiScript::BurstWithTheText()
{
    co_await engine::WaitForSeconds(UIManager::BONUS_TEXT_DELAY);
    for (engine::ParticleSystem* burst : bursts)
        if (burst) burst->Play();
}
