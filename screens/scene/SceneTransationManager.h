#pragma once

#include "engine/core/Component.h"

/// Replaces the loaded scene by the menu or the play scene (at the end of the frame).
class SceneTransationManager : public engine::Component
{
public:
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* GAME_SCENE = "GamePlay";

    void LoadSceneGame();
    void LoadSceneMenu();
    /// Loads `name` in place of the current scene, with a "scene" trace line.
    static void Load(const char* name);
};
