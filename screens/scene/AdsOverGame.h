#pragma once

#include "engine/core/Component.h"

/// What the game does while a full-screen advertisement covers it, as a phone does while an advertisement
/// has the screen: a running run pauses as on focus loss and goes on through the 3-2-1 once the
/// advertisement closes, and the game's sound (the menu's music too) waits where it is until then.
class AdsOverGame : public engine::Component
{
protected:
    void Update() override;
    void OnDisable() override;

private:
    bool m_pausedRun = false;
};
