#include "bench/game_scene/BenchPlayScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/GamePlayScene.h"
#include "game/PoolManager.h"
#include "game/SnowEnemyScript.h"
#include "game/SnowGamePlayManager.h"

#include <algorithm>
#include <memory>

namespace
{
/// An enemy of about the real figures' weight: a few hundred triangles.
engine::Prefab Enemy(const char* name)
{
    static const auto mesh = [] {
        engine::Mesh m = engine::MeshBuilder::Sphere(0.5f, 10, 8, engine::Color::FromHex(0xF2475C));
        m.Merge(engine::MeshBuilder::Sphere(0.3f, 10, 8, engine::Color::FromHex(0xFFD7B5)), {{0, 0.8f, 0}, engine::Quaternion::identity()});
        for (float x : {-0.2f, 0.2f})
            m.Merge(engine::MeshBuilder::Box({0.2f, 0.6f, 0.2f}, engine::Color::FromHex(0x2B3A67)),
                    {{x, -0.6f, 0}, engine::Quaternion::identity()});
        return std::make_shared<const engine::Mesh>(std::move(m));
    }();
    return engine::Prefab(name, [](engine::GameObject& root) {
        engine::GameObject* model = engine::GameObject::Create("Model", &root);
        model->AddComponent<engine::MeshRenderer>(mesh);
        root.AddComponent<SnowEnemyScript>();
    });
}
} // namespace

void BenchPlayScene::Build(MapData::TypeRoad season)
{
    GamePlayScene::EnsureMapData(season);
    GamePlayScene::Actors actors;
    actors.pool = {{"Enemies", {{"winter", ENEMIES, Enemy("EnemyWinter")}, {"summer", ENEMIES, Enemy("EnemySummer")}}}};
    GamePlayScene::Build({}, actors);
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
        const float x = game->m_enemys.size() % 2 ? 3.5f : -3.5f;
        engine::GameObject* enemy = pool->GetFreeObjectPool(warm ? "EnemySummer" : "EnemyWinter", {x, 0, z}, true);
        game->m_enemys.push_back(enemy->GetComponent<SnowEnemyScript>());
    }
}
