/*
 * Leaves the current scene after a short pause. The Start methods run a routine on the loader
 * itself, which waits and then calls the scene component that Awake has put on the same object.
 * Both ways end in one static Load, which writes the trace line before it asks the engine for the
 * scene.
 */
#include "screens/scene/GlobalLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "screens/scene/SceneTransationManager.h"
#include "screens/shared/ScreenPage.h"
#include "screens/shared/ScreenTrace.h"
#include "screens/shared/UILoading.h"

void SceneTransationManager::LoadSceneGame()
{
    Load(GAME_SCENE);
}

void SceneTransationManager::LoadSceneMenu()
{
    Load(MENU_SCENE);
}

void SceneTransationManager::Load(const char* name)
{
    ScreenTrace::Scene(name);
    engine::SceneManager::LoadScene(name);
}

void GlobalLoader::Awake()
{
    TSingleton::Awake();
    // Only the holder of the singleton's place goes on to add the scene component.
    if (!IsInstance()) return;
    m_sceneManager = gameObject()->AddComponent<SceneTransationManager>();
}

engine::Coroutine GlobalLoader::LoadGameScene()
{
    // The page is optional: without one the load still goes ahead.
    if (UILoading* loading = ScreenPage::GetMenu<UILoading>()) loading->Enable(true);
    co_await engine::WaitForSeconds(LOAD_DELAY);
    m_sceneManager->LoadSceneGame();
}

engine::Coroutine GlobalLoader::LoadMenuScene()
{
    co_await engine::WaitForSeconds(LOAD_DELAY);
    m_sceneManager->LoadSceneMenu();
}

void GlobalLoader::StartLoadGameScene()
{
    StartCoroutine(LoadGameScene());
}

void GlobalLoader::StartLoadMenuScene()
{
    StartCoroutine(LoadMenuScene());
}
