/*
 * Builds a season's play scene and keeps its road filled with enemies. Build prepares the season's
 * map data before the scene that uses it. KeepEnemies then tops up the game's enemy list from the
 * object pool, and does nothing while either singleton is absent.
 */
#include "bench/game_scene/BenchPlayScene.h"

#include "engine/core/GameObject.h"
#include "game/GamePlayScene.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/SnowEnemyScript.h"
#include "game/pool/PoolManager.h"

void BenchPlayScene::Build(MapData::TypeRoad season)
{
    GamePlayScene::EnsureMapData(season);
    GamePlayScene::Build({}, GamePlayScene::DefaultActors());
}

void BenchPlayScene::KeepEnemies()
{
    SnowGamePlayManager* game = SnowGamePlayManager::Instance();
    PoolManager* pool = PoolManager::Instance;
    if (!game || !pool) return;
    const bool warm = MapData::CurrentSeason() == MapData::TypeRoad::Summer;
    while (game->m_enemys.size() < static_cast<std::size_t>(ENEMIES))
    {
        // Spread over the road from the spawn point to the end, two lanes.
        const float z = 120.0f - static_cast<float>(game->m_enemys.size() % ENEMIES) * 4.2f;
        // With 3 enemies listed, the next stands at x = 3.5, z = 120 - 3 * 4.2 = 107.4.
        const float x = game->m_enemys.size() % 2 ? 3.5f : -3.5f;
        engine::GameObject* enemy = pool->GetFreeObjectPool(warm ? "EnemySummer" : "EnemyWinter", {x, 0, z}, true);
        game->m_enemys.push_back(enemy->GetComponent<SnowEnemyScript>());
    }
}
