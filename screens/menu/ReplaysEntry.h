#pragma once

#include "engine/core/Component.h"

class MainMenu;

/// The way from the menu to the replays page (`UIReplays`): a round button in the middle of the menu's top
/// bar, between the gem balance and the background button, where the menu has nothing else. On the button's
/// object.
class ReplaysEntry : public engine::Component
{
public:
    static constexpr const char* BUTTON = "ButtonReplays";

    /// Adds the button to the menu's top bar; made with the menu, before it wakes.
    static ReplaysEntry* Attach(MainMenu& menu);

protected:
    void Start() override;
};
