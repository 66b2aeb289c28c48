#pragma once

#include "engine/core/Coroutine.h"
#include "foundation/TSingleton.h"

class SceneTransationManager;

/// The scene loader, kept across scene loads: leaves for the play scene behind the loading page, or
/// back to the menu.
class GlobalLoader : public TSingleton<GlobalLoader>
{
public:
    /// The pause before a scene change, so that a page's closing is seen.
    static constexpr float LOAD_DELAY = 0.15f;

    SceneTransationManager* m_sceneManager = nullptr;

    /// A routine: shows the loading page, waits LOAD_DELAY, then loads "GamePlay".
    engine::Coroutine LoadGameScene();
    /// A routine: waits LOAD_DELAY, then loads "Menu".
    engine::Coroutine LoadMenuScene();
    /// Starts LoadGameScene on the loader, so that it outlives the page that asked.
    void StartLoadGameScene();
    void StartLoadMenuScene();

protected:
    void Awake() override;
};
