#pragma once

#include "ads/AdsProvider.h"

#include <memory>
#include <string>

class AdNetworkSdk;

namespace Nuvari::Utils
{

/// The ad provider over the ad network's SDK: starts the SDK for the ad kinds the start-up settings enable,
/// keeps an interstitial loaded, turns the mediation's show requests into SDK calls and every SDK callback
/// into the matching notification. The application key is never written to a log.
class AdsIronSource : public AdsProvider
{
public:
    static constexpr const char* NAME = "IronSource";
    static constexpr int MAX_INTERSTITIAL_ATTEMPTS = 3;

    /// The start-up switches the adapter reads.
    struct StartSettings
    {
        /// Start the banner kind.
        bool is_banner_active = true;
        /// Start the rewarded-video kind only 2 s after the start-up step instead of within it.
        bool is_intertitial_reward_active = true;
    };

    /// The switches of the game's start-up settings; the defaults while the start-up services have none.
    static StartSettings StartUpSettings();

    AdsIronSource(AdNetworkSdk& sdk, StartSettings settings);

    std::string APP_KEY;
    bool initialized = false;
    int nInterstitialAttempts = 0;
    bool showingInterstitial = false;
    bool requestingInterstitial = false;
    bool isIniBannerAds = false;
    bool isInitInterstitialAds = false;
    bool isInitRewardVideoAds = false;

    std::string Name() const override { return NAME; }
    engine::Coroutine Initialize(std::string keyIronsource, UserPropertiesTracker* userPropertiesTracker) override;
    void OnApplicationPaused(bool isPaused) override;
    void OnEnabled() override {}
    void ShowInterstitial() override;
    void ShowRewardVideo() override;
    void ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position) override;
    void ShowBannerAdsPlacement(const AdsBannerSize& size, AdsBannerPosition position,
                                const std::string& placementName) override;
    void HideBannerAds() override;
    void DestroyBannerAds() override;
    bool IsInterstitialReady() const override { return initialized; }
    bool IsRewardVideoReady() const override { return initialized; }
    /// Not supported; the mediation never asks.
    bool IsBannerReady() const override;
    bool IsRewardVideoAvailable() const override;
    bool IsAdCoveringGame() const override;

    /// Loads an interstitial, and shows it once loaded when thenShow is set.
    void RequestInterstial(bool thenShow);

private:
    /// Runs action with `this` while the adapter lives: SDK callbacks may outlive it.
    template <class F> auto Guarded(F action);

    /// An SDK callback that logs line and raises the notification.
    std::function<void()> Relay(const char* line, Notification AdsProvider::*notification);
    void StartUp(UserPropertiesTracker* userPropertiesTracker);
    void InitInterstitialAds();
    void InitRewardVideoAds();
    void InitBannerAds();
    void ShowLoadedInterstitial();
    void LoadBannerAds(const AdsBannerSize& size, AdsBannerPosition position, const std::string& placementName);

    AdNetworkSdk& m_sdk;
    StartSettings m_settings;
    /// Shared with the SDK callbacks only so that they can tell whether the adapter is gone.
    std::shared_ptr<AdsIronSource*> m_self;
};

} // namespace Nuvari::Utils
