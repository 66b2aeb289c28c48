/*
 * Puts fallback pages into the links before the scene is built from them; the result's pages stays
 * null when the caller brought its own.
 */
#include "game/run/PlayScene.h"

#include "engine/core/GameObject.h"
#include "game/run/HeadlessPages.h"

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
