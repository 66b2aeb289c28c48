#include "game/GamePlayScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/RoadManager.h"
#include "game/scenery/SeasonScenery.h"

engine::Camera* GamePlayScene::BuildCamera()
{
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->farClipPlane = 1200.0f;
    camera->drawSky = true;
    object->transform().SetPosition({0.0f, 7.0f, -9.0f});
    object->transform().LookAt({0.0f, 0.0f, 25.0f});
    return camera;
}

RoadManager* GamePlayScene::BuildRoad()
{
    engine::GameObject* themes = engine::GameObject::Create("Themes");
    engine::GameObject* road = engine::GameObject::Create("RoadManager");
    auto* manager = road->AddComponent<RoadManager>();
    manager->m_IsNeedDestroy = true;
    manager->m_enviroments = scenery::AllEnviroments();
    manager->m_listThemes = scenery::BuildThemes(themes);
    return manager;
}

MapData* GamePlayScene::EnsureMapData(MapData::TypeRoad season)
{
    MapData* map = MapData::Instance();
    if (map == nullptr) map = engine::GameObject::Create("MapData")->AddComponent<MapData>();
    map->m_typeRoad = season;
    return map;
}
