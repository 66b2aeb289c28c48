#include "game/run/PlayScene.h"

#include "engine/core/GameObject.h"
#include "game/models/ActorPrefabs.h"
#include "game/run/HeadlessPages.h"

GamePlayScene::Actors PlayScene::Actors()
{
    GamePlayScene::Actors actors;
    actors.pool = ActorPrefabs::PoolTypes();
    actors.figure = [](MapData::TypeRoad season) { return ActorPrefabs::Player(season); };
    actors.aimMarker = ActorPrefabs::AimMarker();
    return actors;
}

PlayScene::Built PlayScene::Build(GamePlayLinks links)
{
    Built built;
    if (!links.pages)
    {
        built.pages = engine::GameObject::Create("Pages")->AddComponent<HeadlessPages>();
        links.pages = built.pages;
    }
    built.controller = GamePlayScene::Build(links, GamePlayScene::DefaultActors()).controller;
    return built;
}
