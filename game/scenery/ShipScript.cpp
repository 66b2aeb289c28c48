/*
 * Starts the "Run" animation a random moment after each enabling and clears it on disabling; a
 * bonus starts a vertical shake that begins again whenever it completes.
 */
#include "game/scenery/ShipScript.h"

#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

void ShipScript::OnEnable()
{
    // The distribution leaves out its upper bound; the next float above 1.5 lets 1.5 itself be
    // drawn.
    const float delay = std::uniform_real_distribution<float>(0.0f, std::nextafter(MAX_START_DELAY, 2.0f))(m_random);
    StartCoroutine(StartRunning(delay));
}

void ShipScript::OnDisable()
{
    if (animator) animator->SetBool("Run", false);
}

engine::Coroutine ShipScript::StartRunning(float delay)
{
    co_await engine::WaitForSeconds(delay);
    if (animator) animator->SetBool("Run", true);
}

void ShipScript::OnObjectMove()
{
    // The tween dies with the ship's object, so the callback never outlives this component.
    engine::DOShakePosition(transform(), SHAKE_SECONDS, {0.0f, 1.0f, 0.0f}, 10, 90.0f, false, true).OnComplete([this] {
        OnObjectMove();
    });
}
