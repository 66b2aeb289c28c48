#pragma once

#include "game/GamePlayLinks.h"

#include <functional>

/// Scene changes of a headless session: the menu has no scene of its own there, so leaving for it ends
/// the session; a restart loads the play scene again.
class RunSceneFlow : public GameSceneFlow
{
public:
    static constexpr float LOAD_DELAY = 0.15f;

    engine::Coroutine LoadMenuScene() override;
    void LoadSceneGame() override;

    std::function<void()> onMenu;
    std::function<void()> onReplay;
};
