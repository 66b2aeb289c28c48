#pragma once

#include "engine/core/Component.h"

/// The developer console's advertising commands, on keys while the console is on (the start-up settings'
/// `enable_gm_tool`): F5 an interstitial, F6 a rewarded video, F7 a banner at the top, F8 one at the
/// bottom, F9 hides the banner. Each goes through the game's facade as a screen's request would.
class AdsConsole : public engine::Component
{
protected:
    void Update() override;
};
