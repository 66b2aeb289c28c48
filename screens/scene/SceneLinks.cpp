/*
 * Fills the play scene's links with the caller's pages and this component's own adapters, and
 * carries out the controller's scene changes.
 */
#include "screens/scene/SceneLinks.h"

#include "screens/scene/GlobalLoader.h"
#include "screens/scene/SceneTransationManager.h"

GamePlayLinks SceneLinks::Links(GamePages* pages)
{
    GamePlayLinks links;
    links.pages = pages;
    // Pointers into this component: the links must not be used after it is gone.
    links.progress = &m_progress;
    links.catalogue = &m_catalogue;
    links.flow = &m_flow;
    return links;
}

engine::Coroutine SceneLinks::LoaderFlow::LoadMenuScene()
{
    co_await engine::WaitForSeconds(GlobalLoader::LOAD_DELAY);
    SceneTransationManager::Load(SceneTransationManager::MENU_SCENE);
}

void SceneLinks::LoaderFlow::LoadSceneGame()
{
    SceneTransationManager::Load(SceneTransationManager::GAME_SCENE);
}
