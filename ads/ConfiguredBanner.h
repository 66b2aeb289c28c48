#pragma once

#include "engine/core/Component.h"

/// Shows the banner that the local ad network's configuration names (`--ads banner=top`): once the mediation
/// is up, asks the game's facade for it as a screen would, so the banner's callbacks, log lines and analytics
/// come as for any banner. Asks once, then switches itself off; no banner configured, it asks for nothing.
/// Lives beside `AdsHandle`.
class ConfiguredBanner : public engine::Component
{
protected:
    void Update() override;
};
