#pragma once

#include <functional>
#include <string>

/// The ad units an ad network starts one at a time.
enum class AdUnit
{
    Interstitial,
    RewardedVideo,
    Banner,
};

enum class BannerPlace
{
    Top,
    Bottom,
};

/// Why a load or a show did not happen, as the network reports it.
struct AdNetworkError
{
    int code = 0;
    std::string description;
};

/// The reward of a watched video.
struct AdPlacementInfo
{
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct InterstitialCallbacks
{
    std::function<void()> onReady;
    std::function<void(const AdNetworkError&)> onLoadFailed;
    std::function<void()> onShowSucceeded;
    std::function<void(const AdNetworkError&)> onShowFailed;
    std::function<void()> onClicked;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void()> onRewarded;
};

struct RewardedVideoCallbacks
{
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(bool available)> onAvailabilityChanged;
    std::function<void()> onStarted;
    std::function<void()> onEnded;
    std::function<void(const AdPlacementInfo&)> onRewarded;
    std::function<void(const AdNetworkError&)> onShowFailed;
    std::function<void()> onClicked;
};

struct BannerCallbacks
{
    std::function<void()> onLoaded;
    std::function<void(const AdNetworkError&)> onLoadFailed;
    std::function<void()> onClicked;
    std::function<void()> onLeftApplication;
    std::function<void()> onScreenDismissed;
    std::function<void()> onScreenPresented;
};

/// What the game asks of an ad network's SDK. Callbacks arrive on the main thread, never inside the call
/// that caused them. A call that cannot be made throws std::runtime_error.
class AdNetworkSdk
{
public:
    virtual ~AdNetworkSdk() = default;

    /// Callbacks on the client side (as opposed to the network's servers telling ours).
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    virtual std::string GetAdvertiserId() = 0;
    /// Checks that the network is set up right and logs what it finds.
    virtual void ValidateIntegration() = 0;
    /// The SDK's own version text.
    virtual std::string PluginVersion() = 0;
    /// Starts the network with the application key for one ad unit.
    virtual void Init(const std::string& appKey, AdUnit unit) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    /// True while an interstitial or a rewarded video is open over the game.
    virtual bool IsAdCoveringGame() = 0;

    /// Loads and shows a banner; an empty placement name is the default placement.
    virtual void LoadBanner(int width, int height, BannerPlace place, const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    virtual void SetInterstitialCallbacks(InterstitialCallbacks callbacks) = 0;
    virtual void SetRewardedVideoCallbacks(RewardedVideoCallbacks callbacks) = 0;
    virtual void SetBannerCallbacks(BannerCallbacks callbacks) = 0;
};
