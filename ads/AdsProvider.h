#pragma once

#include "ads/AdsBannerSize.h"
#include "ads/AdsTypes.h"
#include "engine/core/Coroutine.h"

#include <functional>
#include <string>

class UserPropertiesTracker;

namespace Nuvari::Utils
{

/// Base of every ad network adapter. The adapter raises the notifications; `AdHelper` subscribes to them.
class AdsProvider
{
public:
    using Notification = std::function<void()>;

    virtual ~AdsProvider() = default;

    Notification OnInitialized;
    Notification OnInterstitialRequest;
    Notification OnInterstitialRequestFailed;
    Notification OnInterstitialRequestSuccess;
    Notification OnInterstitialShowSuccess;
    Notification OnInterstitialShowFailed;
    Notification OnInterstitialClosed;
    Notification OnInterstitialRewareded;
    Notification OnInterstitialClicked;
    Notification OnRewardVideoOpened;
    Notification OnRewardVideoClosed;
    Notification OnRewardedVideoAvailabilityChanged;
    Notification OnRewardedVideoAdStarted;
    Notification OnRewardedVideoAdEnded;
    Notification OnRewardedVideoAdRewarded;
    Notification OnRewardedVideoAdShowFailed;
    Notification OnRewardedVideoAdClicked;
    Notification OnBannerOpen;
    Notification OnBannerWatched;
    Notification OnBannerAdLoaded;
    Notification OnBannerAdClicked;
    Notification OnBannerAdLoadFailed;
    Notification OnBannerAdLeftApplication;
    Notification OnBannerAdScreenDismissed;
    Notification OnBannerAdScreenPresented;

    virtual std::string Name() const = 0;
    /// The start-up routine, run by the caller; it raises OnInitialized once, whether or not the network
    /// started.
    virtual engine::Coroutine Initialize(std::string keyIronsource, UserPropertiesTracker* userPropertiesTracker) = 0;
    virtual void OnApplicationPaused(bool isPaused) = 0;
    virtual void OnEnabled() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardVideo() = 0;
    virtual void ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position) = 0;
    virtual void ShowBannerAdsPlacement(const AdsBannerSize& size, AdsBannerPosition position,
                                        const std::string& placementName) = 0;
    virtual void HideBannerAds() = 0;
    virtual void DestroyBannerAds() = 0;
    /// True when the provider can be asked for interstitials at all.
    virtual bool IsInterstitialReady() const = 0;
    /// True when the provider can be asked for rewarded videos at all.
    virtual bool IsRewardVideoReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    /// True when a rewarded video is loaded and can be shown now.
    virtual bool IsRewardVideoAvailable() const = 0;
    /// True while one of the provider's full-screen advertisements covers the game.
    virtual bool IsAdCoveringGame() const = 0;

protected:
    /// Raises a notification when someone subscribed to it.
    static void Raise(const Notification& notification)
    {
        if (notification) notification();
    }
};

} // namespace Nuvari::Utils
