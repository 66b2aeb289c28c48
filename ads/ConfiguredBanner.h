#pragma once

#include "ads/AdNetworkSdk.h"
#include "engine/core/Component.h"

#include <functional>
#include <optional>

/// Shows the banner that the ad network's configuration names (`--ads banner=top` for the local network):
/// once the mediation is up, asks the game's facade for it as a screen would, so the banner's callbacks, log
/// lines and analytics come as for any banner. Asks once, then switches itself off; no banner configured, it
/// asks for nothing. Lives beside `AdsHandle`.
class ConfiguredBanner : public engine::Component
{
public:
    /// Where the network's configuration puts the banner, if anywhere; set by the wiring that picks the network.
    std::function<std::optional<BannerPlace>()> m_place;

protected:
    void Update() override;
};
