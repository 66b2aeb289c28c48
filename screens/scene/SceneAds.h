#pragma once

/// Puts advertising into the game and picks its network: the mediation (`AdHelper`) with the ad network
/// adapter over our local ad network, and the game's facade (`AdsHandle`), kept across scene loads; the
/// facade closes the waiting page; every advertising step goes to the run trace; the local ad network serves
/// the catalogue's songs and the backgrounds as its house advertisements; the banner its configuration names
/// is asked for once the mediation is up; while a full-screen advertisement covers the game, the run and the
/// sound wait (`AdsOverGame`).
class SceneAds
{
public:
    /// Makes what is missing; the mediation starts when the start-up services initialise it.
    static void Ensure();
};
