/*
 * Reports leaving for the menu after a short delay, and restarts through onReplay or, without one,
 * by reloading the play scene.
 */
#include "run/RunSceneFlow.h"

#include "engine/core/SceneManager.h"
#include "game/GamePlayScene.h"

engine::Coroutine RunSceneFlow::LoadMenuScene()
{
    co_await engine::WaitForSeconds(LOAD_DELAY);
    if (onMenu) onMenu();
}

void RunSceneFlow::LoadSceneGame()
{
    if (onReplay)
        onReplay();
    else
        engine::SceneManager::LoadScene(GamePlayScene::NAME);
}
