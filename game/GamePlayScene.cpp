/*
 * Assembles the play scene from code and hooks that assembly to the scene's name. Build fills in
 * what the caller left out, namely the season record's value, a HUD and an aim marker, before it
 * wires the controller. Fields are set on components after AddComponent, which works because a
 * scene's builder finishes before the Awakes run. Register keeps the actors and a source of links,
 * and runs Build again at each load.
 */
#include "game/GamePlayScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/MusicManager.h"
#include "game/NodeManager.h"
#include "game/RoadManager.h"
#include "game/RunPause.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/SnowPlayerScript.h"
#include "game/hud/HudLayout.h"
#include "game/hud/UIManager.h"
#include "game/models/ActorPrefabs.h"
#include "game/models/Palette.h"
#include "game/pool/PoolManager.h"
#include "game/scenery/SeasonScenery.h"

namespace
{
using engine::GameObject;

// Build casts 0 to 3 to MapData::TypeRoad, so this has to match the number of seasons there.
constexpr int SEASONS = 4;
/// Bonus texts of the HUD to start with; the controller grows the pool to what its chart needs.
constexpr int BONUS_TEXTS = 4;

/// The burst around the player when an enemy's ball hits: snow in the cold seasons, a splash in the warm.
engine::ParticleSystem* HitEffect(MapData::TypeRoad season)
{
    const bool warm = season == MapData::TypeRoad::Summer || season == MapData::TypeRoad::Spring;
    GameObject* object = GameObject::Create(warm ? "HitSplash" : "HitSnow");
    object->transform().SetPosition({0.0f, 1.4f, 0.6f});
    engine::ParticleSettings burst;
    burst.burstCount = 36;
    burst.startLifetime = {0.35f, 0.7f};
    burst.startSpeed = {3.0f, 6.5f};
    burst.startSize = {0.18f, 0.4f};
    burst.startColor = warm ? Palette::TURQUOISE : Palette::SNOW;
    burst.sizeOverLifetimeEnd = 0.3f;
    auto* particles = object->AddComponent<engine::ParticleSystem>(burst);
    // The effect exists from the start of the scene, so it must stay still until it is played.
    particles->playOnAwake = false;
    return particles;
}

// Takes the pool by value: the registered actors are reused at every load, and appending to them
// directly would add another "HUD" group each time.
std::vector<TypePool> WithBonusTexts(std::vector<TypePool> pool)
{
    pool.push_back({"HUD", {{"bonus", BONUS_TEXTS, UIManager::BonusTextPrefab()}}});
    return pool;
}
} // namespace

GamePlayScene::Actors GamePlayScene::DefaultActors()
{
    return ActorPrefabs::ForScene();
}

engine::Camera* GamePlayScene::BuildCamera()
{
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->farClipPlane = 1200.0f;
    camera->drawSky = true;
    object->transform().SetPosition({0.0f, 7.0f, -9.0f});
    // From 7 up and 9 behind the origin to a point 25 ahead, the view drops 7 over 34 units, about
    // 12 degrees downward.
    object->transform().LookAt({0.0f, 0.0f, 25.0f});
    return camera;
}

RoadManager* GamePlayScene::BuildRoad()
{
    GameObject* themes = GameObject::Create("Themes");
    GameObject* road = GameObject::Create("RoadManager");
    auto* manager = road->AddComponent<RoadManager>();
    manager->m_IsNeedDestroy = true;
    manager->m_enviroments = scenery::AllEnvironments();
    manager->m_listThemes = scenery::BuildThemes(themes);
    return manager;
}

// An existing record is reused but its season is still overwritten, so a replay or a new song
// never keeps the old one.
MapData* GamePlayScene::EnsureMapData(MapData::TypeRoad season)
{
    MapData* map = MapData::Instance();
    if (map == nullptr) map = GameObject::Create("MapData")->AddComponent<MapData>();
    map->m_typeRoad = season;
    return map;
}

GamePlayScene::Built GamePlayScene::Build(GamePlayLinks links, const Actors& actors,
                                          const HudLayout::TouchSetup& hudTouch)
{
    Built built;
    // The season of a run is that of the song played, whatever was previewed since it was chosen.
    if (links.progress) EnsureMapData(MapData::SeasonOfSong(links.progress->SongIndex()));
    BuildCamera();
    built.road = BuildRoad();

    GameObject* music = GameObject::Create("MusicManager");
    music->AddComponent<engine::AudioSource>();
    music->AddComponent<MusicManager>()->m_IsNeedDestroy = true;
    GameObject::Create("NodeManager")->AddComponent<NodeManager>()->m_IsNeedDestroy = true;
    GameObject::Create("PoolManager")->AddComponent<PoolManager>(WithBonusTexts(actors.pool));

    // `links` is Build's own copy, so the HUD made here reaches the controller below without
    // changing the caller's links.
    if (links.hud == nullptr)
    {
        built.hud = HudLayout::Build(hudTouch);
        links.hud = built.hud;
    }

    std::vector<SnowPlayerScript*> figures;
    std::vector<engine::ParticleSystem*> hitEffects;
    for (int season = 0; season < SEASONS; ++season)
    {
        const auto type = static_cast<MapData::TypeRoad>(season);
        GameObject* figure = actors.figure ? engine::Instantiate(actors.figure(type)) : nullptr;
        // A missing figure still takes its place as nullptr, so index 2 stays season 2 in both
        // lists.
        figures.push_back(figure ? figure->GetComponent<SnowPlayerScript>() : nullptr);
        hitEffects.push_back(HitEffect(type));
    }
    GameObject* target =
        actors.aimMarker.IsValid() ? engine::Instantiate(actors.aimMarker) : GameObject::Create("Target");

    // The links are handed over here, so the HUD must already be filled in.
    auto* controller = GameObject::Create("SnowGamePlayManager")->AddComponent<SnowGamePlayManager>(links);
    // The desktop's pause stands beside the controller, and steps right after it.
    controller->gameObject()->AddComponent<RunPause>();
    controller->m_players = std::move(figures);
    controller->m_particles = std::move(hitEffects);
    controller->m_target = target;
    built.controller = controller;
    return built;
}

void GamePlayScene::Register(std::function<GamePlayLinks()> links, Actors actors)
{
    // An empty `links` function gives links that are all null, and Build then makes its own HUD
    // and leaves the season record alone.
    engine::SceneManager::RegisterScene(NAME, [links = std::move(links), actors = std::move(actors)](engine::Scene&) {
        Build(links ? links() : GamePlayLinks{}, actors);
    });
}
