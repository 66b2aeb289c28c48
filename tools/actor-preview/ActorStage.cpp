/*
 * Sets up preview scenes from the game's own prefabs, in two ways. One function lays out a bare
 * stage by hand: light, camera, road, then the actors, with small timer components that retrigger
 * their animations once frames start running. The other builds the real play scene, waits for its
 * deferred start-up to finish, then takes enemies from the pool and hands them to the scene's
 * controller. Both treat winter and autumn as the snow look, spring and summer as the sand and
 * water look. They just fill the scene and return, so the engine must be running before and
 * afterwards.
 */
#include "tools/actor-preview/ActorStage.h"

#include "engine/anim/Animator.h"
#include "engine/core/DeferAwake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldRenderQueue.h"
#include "game/GamePlayScene.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/SnowEnemyScript.h"
#include "game/models/ActorPrefabs.h"
#include "game/models/Palette.h"
#include "game/pool/PoolManager.h"

#include <memory>

using namespace engine;

namespace
{

/// Replays an animator's trigger, or flips a bool, every few seconds, and bursts an effect.
class Repeater : public Component
{
public:
    // Keeps the trigger pointer, not a copy of the text, so callers pass string literals. A null
    // animator is accepted and leaves just the burst.
    Repeater(Animator* animator, const char* trigger, float every)
        : m_animator(animator), m_trigger(trigger), m_every(every)
    {
    }
    ParticleSystem* burst = nullptr;

protected:
    void Update() override
    {
        m_t += Time::deltaTime();
        if (m_t < m_every) return;
        // Starting again from zero drops the overshoot. With 0.1 s frames and a period of 0.45 s
        // it fires at 0.5 s and 1.0 s, and a long frame fires once, not several times.
        m_t = 0.0f;
        if (m_animator) m_animator->SetTrigger(m_trigger);
        if (burst) burst->Play();
    }

private:
    Animator* m_animator;
    const char* m_trigger;
    float m_every;
    float m_t = 0.0f;
};

// Switches the items of the other skins off as well, so the prefab's initial state doesn't matter.
// An index past the last skin leaves none shown.
void ShowOnlySkin(SnowEnemyScript& enemy, std::size_t index)
{
    for (std::size_t s = 0; s < enemy.m_skins.size(); ++s)
        for (GameObject* item : enemy.m_skins[s].m_items) item->SetActive(s == index);
}

} // namespace

void BuildActorStage(MapData::TypeRoad season)
{
    const bool winter = season == MapData::TypeRoad::Winter || season == MapData::TypeRoad::Autumn;
    Lighting& light = RenderSettings::lighting();
    light.fog = true;
    light.fogColor = winter ? Palette::ICE_100 : Palette::ICE_50;
    // The furthest enemies stand 15 units ahead of the camera (z 8.5 against -6.5), so fog from 30
    // on leaves the cast clear.
    light.fogStart = 30.0f;
    light.fogEnd = 90.0f;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->drawSky = true;
    cam->transform().SetPosition({0, 4.2f, -6.5f});
    cam->transform().SetEulerAngles({14, 0, 0});

    GameObject* road = GameObject::Create("Road");
    road->AddComponent<MeshRenderer>(
            std::make_shared<const Mesh>(MeshBuilder::Plane(14, 80, winter ? Palette::SNOW : Palette::SAND, 2, 16)))
        ->sortingLayer = WorldRenderQueue::GROUND_LAYER;
    road->transform().SetPosition({0, 0, 30});

    GameObject* player = Instantiate(ActorPrefabs::Player(season), {0, 0, 0}, Quaternion::identity());
    auto* playerAnim = player->GetComponentInChildren<Animator>();
    player->AddComponent<Repeater>(playerAnim, "Throw", 0.45f);

    const Prefab enemyTemplate = winter ? ActorPrefabs::EnemyWinter() : ActorPrefabs::EnemySummer();
    const char* triggers[] = {"", "Throw", "", "Throw"};
    for (int i = 0; i < 4; ++i)
    {
        // Four slots at x -3.6, -1.2, 1.2 and 3.6, with z alternating between 7.0 and 8.5 so that
        // the row is staggered. Slot i also picks skin i.
        const float x = -3.6f + 2.4f * static_cast<float>(i);
        GameObject* go = Instantiate(enemyTemplate, {x, 0, 7.0f + (i % 2) * 1.5f}, Quaternion::identity());
        auto* enemy = go->GetComponent<SnowEnemyScript>();
        ShowOnlySkin(*enemy, static_cast<std::size_t>(i));
        // Slot 2 gets a bool that stays set, so it needs no Repeater. Slot 0 has an empty trigger
        // and keeps its default animation.
        if (i == 2)
            enemy->anim->SetBool("Die", true);
        else if (*triggers[i])
            go->AddComponent<Repeater>(enemy->anim, triggers[i], 1.5f);
    }

    GameObject* ball = Instantiate(winter ? ActorPrefabs::SnowBall() : ActorPrefabs::WaterBall(), {1.2f, 1.8f, 3.0f},
                                   Quaternion::identity());
    (void)ball;
    Instantiate(ActorPrefabs::AimMarker(), {0, 0.02f, 4.5f}, Quaternion::identity());
    GameObject* effect = Instantiate(winter ? ActorPrefabs::SnowBreakEff() : ActorPrefabs::WaterBreakEff(),
                                     {-1.5f, 2.0f, 4.5f}, Quaternion::identity());
    auto* burst = effect->GetComponent<ParticleSystem>();
    // BurstTimer plays this same effect again every 0.9 s, so its object has to stay active
    // between bursts.
    burst->deactivateWhenDone = false;
    burst->Play();
    GameObject* timer = GameObject::Create("BurstTimer");
    timer->AddComponent<Repeater>(nullptr, "", 0.9f)->burst = burst;
}

void BuildActorsInScene(MapData::TypeRoad season)
{
    // Build takes no season, so the choice has to be in the map data before it runs.
    GamePlayScene::EnsureMapData(season);
    GamePlayScene::Built built;
    {
        DeferAwake defer; // as in a scene load: every Awake after the whole build
        built = GamePlayScene::Build({}, ActorPrefabs::ForScene());
    }
    const bool winter = season == MapData::TypeRoad::Winter || season == MapData::TypeRoad::Autumn;
    // Fetched after the block above has closed, when the held-back Awakes are due.
    PoolManager* pool = PoolManager::Instance;
    for (int i = 0; i < 7; ++i)
    {
        // Enemies 0, 3 and 6 stand at x -3.5, the others at 3.5, spaced 9 units apart from z 24 to
        // z 78.
        const float x = i % 3 == 0 ? -3.5f : 3.5f;
        GameObject* go = pool->GetFreeObjectPool(winter ? "EnemyWinter" : "EnemySummer",
                                                 {x, 0, 24.0f + 9.0f * static_cast<float>(i)}, true);
        // These enemies come straight from the pool, so they are added to the controller's list
        // here.
        built.controller->m_enemys.push_back(go->GetComponent<SnowEnemyScript>());
    }
}
