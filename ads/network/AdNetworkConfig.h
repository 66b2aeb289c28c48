#pragma once

#include "ads/AdNetworkSdk.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>

/// How the local ad network behaves: every path of the mediation can be seen by changing these.
struct AdNetworkConfig
{
    /// Chance that a load finds an advertisement, per kind (0 never, 1 always).
    double fillInterstitial = 1.0;
    double fillRewarded = 1.0;
    double fillBanner = 1.0;
    /// Seconds a load takes.
    double latency = 1.0;
    /// Seconds from a rewarded video's show request to its page opening (interstitials open at once).
    double open = 0.0;
    /// Seconds a rewarded video runs before it can be closed and its reward collected.
    double video = 5.0;
    /// A video closed after its end tells the reward before the close; without, only the close (as some
    /// networks do), and the mediation pays on the close.
    bool rewardedNotice = true;
    /// What a load without fill reports.
    int code = 509;
    std::string description = "No fill";
    /// Seeds the fill draws, so a configuration plays the same way every time.
    std::uint32_t seed = 1;
    /// A banner the game asks for at this place once the mediation is up; none by default.
    std::optional<BannerPlace> banner;

    /// Applies "key=value,key=value" over this configuration. Keys: fill (every kind), fill-interstitial,
    /// fill-rewarded, fill-banner, latency, open, video, rewarded-notice (1 or 0), code, description, seed,
    /// banner (top, bottom or none). On a bad item an error naming it; the configuration is then unchanged.
    engine::Result<void> Apply(const std::string& text);
    /// The configuration "key=value,..." describes over the defaults, or the error of Apply.
    static engine::Result<AdNetworkConfig> Parse(const std::string& text);
};
