#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/MapData.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/SnowEnemyScript.h"
#include "game/actors/SnowPlayerScript.h"
#include "game/models/ActorPrefabs.h"
#include "game/pool/PoolManager.h"
#include "tests/game/GameTestSupport.h"

#include <vector>

/// A play scene with the real actors: the season, a small pool of every actor template, a controller in
/// the playing state with no links and no notes (the test spawns), and the season's player figure.
class ActorTest : public GameTest
{
protected:
    explicit ActorTest(MapData::TypeRoad season = MapData::TypeRoad::Winter, engine::HeadlessOptions options = {})
        : GameTest(options)
    {
        map = engine::GameObject::Create("MapData")->AddComponent<MapData>();
        map->m_typeRoad = season;
        pool = engine::GameObject::Create("Pool")->AddComponent<PoolManager>(std::vector<TypePool>{
            {"Enemies", {{"", 2, ActorPrefabs::EnemyWinter()}, {"", 1, ActorPrefabs::EnemySummer()}}},
            {"Balls", {{"", 2, ActorPrefabs::SnowBall()}, {"", 2, ActorPrefabs::WaterBall()}}},
            {"Effects", {{"", 1, ActorPrefabs::SnowBreakEff()}, {"", 1, ActorPrefabs::WaterBreakEff()}}},
        });
        player = engine::Instantiate(ActorPrefabs::Player(season))->GetComponent<SnowPlayerScript>();
        game = engine::GameObject::Create("Game")->AddComponent<SnowGamePlayManager>();
        game->m_player = player;
        game->m_gameState = SnowGamePlayManager::GameState::PLAYING;
    }

    ~ActorTest() override
    {
        // The pool's objects and the controller go with the scene; the season record outlives scenes.
        engine::Destroy(map->gameObject());
    }

    /// An enemy handed out by the pool as the controller spawns one: at z 120 on the right lane.
    SnowEnemyScript* Spawn(const char* key = "EnemyWinter")
    {
        auto* enemy = pool->GetFreeObjectPool(key, {3.5f, 0.0f, 120.0f}, true)->GetComponent<SnowEnemyScript>();
        game->m_enemys.push_back(enemy);
        return enemy;
    }

    /// Active objects of a pool key.
    int InUse(const char* key) const
    {
        int n = 0;
        for (const auto& ref : pool->m_ListPools.at(key))
            if (ref.Get() && ref.Get()->activeSelf()) ++n;
        return n;
    }

    /// Runs frames until `done` holds, at most `limit`; returns the frames run.
    template <class Pred> int FramesUntil(Pred done, int limit = 2000)
    {
        int n = 0;
        while (!done() && n < limit)
        {
            Frames(1);
            ++n;
        }
        return n;
    }

    float FrameStep() const { return engine::Time::deltaTime(); }

    MapData* map = nullptr;
    PoolManager* pool = nullptr;
    SnowPlayerScript* player = nullptr;
    SnowGamePlayManager* game = nullptr;
};
