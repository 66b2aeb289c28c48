/*
 * Carries a thrown ball to its landing point and settles what happens there. Move starts a tween
 * whose completion runs Arrive, which branches on `player`: an enemy's ball reports a hit on the
 * player, while a player's ball is checked against the enemies and leaves a pooled burst behind.
 * `m_endPos` is read at launch and again on arrival, so it must be set before Move and stay
 * unchanged during the flight.
 */
#include "game/actors/SnowBallScript.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/MapData.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/ActorSounds.h"
#include "game/pool/PoolManager.h"

const char* SnowBallScript::BreakEffectKey(MapData::TypeRoad season)
{
    const bool water = season == MapData::TypeRoad::Spring || season == MapData::TypeRoad::Summer;
    return water ? "WaterBreakEff" : "SnowBreakEff";
}

void SnowBallScript::Move()
{
    if (auto* trail = GetComponentInChildren<engine::TrailRenderer>(true)) trail->SetEnabled(false);
    engine::DOMove(transform(), m_endPos, FLIGHT_TIME).OnComplete([this] { Arrive(); });
}

void SnowBallScript::Arrive()
{
    SnowGamePlayManager* game = SnowGamePlayManager::Instance();
    if (!player)
    {
        if (game)
        {
            ActorSounds::Play(ActorSounds::Effect::Hit);
            game->PlayerHit();
        }
        gameObject()->SetActive(false);
        return;
    }
    // Scoring does not depend on the pool: without a pool or a free burst only the effect is lost.
    if (game) game->CheckHit(m_endPos);
    if (PoolManager* pool = PoolManager::Instance)
    {
        engine::GameObject* effect =
            pool->GetFreeObjectPool(BreakEffectKey(MapData::CurrentSeason()), transform().position(), true);
        if (effect)
        {
            if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
            // Deactivating the ball right below ends this routine before it touches the effect, which
            // returns to the pool by its own lifetime.
            if (game) StartCoroutine(game->DeActiveEff(engine::WeakRef<engine::GameObject>(effect), 0.0f));
        }
    }
    gameObject()->SetActive(false);
}
