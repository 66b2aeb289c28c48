/*
 * Runs one enemy through a pooled activation: enabling resets its flags and shows a random outfit,
 * stepping moves it down the road, and disabling hides the outfits again. The controller drives
 * OnUpdate and sets `m_hasDie` before calling Action, which picks the throw or the fall from that
 * flag.
 */
#include "game/actors/SnowEnemyScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/GameConfig.h"
#include "game/GameProcessState.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/ActorSounds.h"

#include <algorithm>
#include <random>

namespace
{

/// Uniform in [0, count), count > 0.
int DrawSkin(int count)
{
    static std::minstd_rand& generator =
        game::ModuleState().Hold<std::minstd_rand>([] { return std::minstd_rand(engine::RandomSeed::Next()); });
    // Both bounds are inclusive, so a count of 3 yields 0, 1 or 2. A count of 0 would give an
    // invalid range, which is why OnEnable returns early without skins.
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

} // namespace

void SnowEnemyScript::Awake()
{
    if (!anim) anim = GetComponentInChildren<engine::Animator>(true);
}

void SnowEnemyScript::OnEnable()
{
    m_isShoted = false;
    m_hasDie = false;
    hasAction = false;
    indexNode = 0;
    if (m_skins.empty()) return;
    const Skin& shown = m_skins[static_cast<std::size_t>(DrawSkin(static_cast<int>(m_skins.size())))];
    for (engine::GameObject* item : shown.m_items)
        if (item) item->SetActive(true);
}

void SnowEnemyScript::OnDisable()
{
    // The drawn outfit is not remembered, so the parts of all outfits are hidden.
    for (const Skin& skin : m_skins)
        for (engine::GameObject* item : skin.m_items)
            if (item) item->SetActive(false);
}

void SnowEnemyScript::OnUpdate()
{
    transform().Translate({0.0f, 0.0f, -GameConfig::ROAD_SPEED * engine::Time::deltaTime()}, engine::Space::Self);
    const float z = transform().position().z;
    if (z <= THROW_LINE_Z) m_isShoted = true;
    if (z <= END_OF_ROAD_Z)
    {
        // This shrinks the controller's list from inside the enemy's own step, so a loop over
        // `m_enemys` that calls OnUpdate must allow for the removal.
        if (SnowGamePlayManager* game = SnowGamePlayManager::Instance()) std::erase(game->m_enemys, this);
        gameObject()->SetActive(false);
    }
}

void SnowEnemyScript::Action()
{
    if (hasAction) return;
    // Set before the animator check, so an enemy without an animator uses up its reaction too.
    hasAction = true;
    if (!anim) return;

    if (!m_hasDie)
    {
        ActorSounds::Play(ActorSounds::Effect::Miss);
        anim->SetTrigger("Throw");
        return;
    }
    ActorSounds::Play(ActorSounds::Effect::Hit);
    anim->SetBool("Die", true);
    // Targeted at the enemy itself, so that stopping the enemy's tweens stops its fall too.
    engine::DOLocalJump(anim->transform(), engine::Vector3::zero(), 1.0f, 1, 0.5f).SetTarget(&transform());
}

void SnowEnemyScript::Move()
{
    hasAction = false;
    m_hasDie = false;
}

engine::Coroutine SnowEnemyScript::PlayAnim(engine::Animator* animator, float timeDelay)
{
    co_await engine::WaitForSeconds(timeDelay);
    if (animator) animator->SetBool("Running", true);
}

engine::Coroutine SnowEnemyScript::Deactive(float time)
{
    co_await engine::WaitForSeconds(time);
    if (anim) anim->SetBool("Die", false);
    gameObject()->SetActive(false);
}
