#pragma once

#include "ads/AdsProvider.h"
#include "ads/AdsTypes.h"
#include "engine/core/Coroutine.h"
#include "foundation/RegisteredComponent.h"
#include "services/AnalyticValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserPropertiesTracker;

namespace Nuvari::Utils
{

/// The one place through which the game asks for advertisements. It starts the ad providers, keeps the
/// lists of those that serve interstitials and rewarded videos, walks to the next provider when one fails,
/// guards every request with a time-out, shows an interstitial that still pays the reward when a rewarded
/// video does not come, reports every step to analytics and calls the game back once per outcome.
/// The first AdHelper created is the registered one; a later one destroys itself. It knows no ad network:
/// the scene wiring sets the factory that makes the providers.
/// What the advertising answers while a recorded run is played again: whether an advertisement covered the game
/// and whether a rewarded video was on its way, as recorded; no request reaches a network, and a rewarded one
/// waits here for the recorded reward.
struct AdStandIn
{
    bool covering = false;
    bool loadingReward = false;
    std::function<void()> rewardRequested;
};

class AdHelper : public RegisteredComponent<AdHelper>
{
public:
    /// Logged by `Instance()` while none is registered.
    static constexpr const char* MISSING_INSTANCE = "Adhelper instance is null, is this an error?";

    using Callback = std::function<void()>;
    /// Makes the provider of a name in `adsProviders`, or nullptr for a name without an adapter.
    using ProviderFactory = std::function<std::unique_ptr<AdsProvider>(const std::string& name)>;

    /// The largest retry count after which another interstitial retry round is still scheduled.
    static constexpr int NumberRetryIntertitial = 3;
    static constexpr float INTERSTITIAL_RETRY_SECONDS = 3.0f;
    static constexpr float REWARD_TIME_OUT_SECONDS = 3.0f;
    static constexpr float REWARD_LOADING_WAIT_SECONDS = 10.0f;
    static constexpr int BANNER_WIDTH = 350;
    static constexpr int BANNER_HEIGHT = 100;

    /// Replaces how providers are made; the default makes none, so every name goes unused.
    static void SetProviderFactory(ProviderFactory factory);
    /// Puts `standIn` in place of the networks (nullptr: the networks again).
    static void SetStandIn(AdStandIn* standIn);
    static AdStandIn* StandIn();

    std::vector<std::string> adsProviders{"IronSource"};
    bool adsEnabled = false;
    std::map<std::string, std::unique_ptr<AdsProvider>> adsProvidersMap;
    int nInitializedAdsProviders = 0;
    std::vector<AdsProvider*> interstitialProviders;
    int iInterstitalProvider = 0;
    std::vector<AdsProvider*> rewardVideoProviders;
    int iRewardVideoProvider = 0;
    RewardType typeReward = RewardType::Ruby;
    bool openingRewardVideo = false;
    int indexTimeout = 0;
    ClickShowAdsType clickShowAdsType = ClickShowAdsType::RewardVideoAds;
    Callback onRewardVideoFailed;
    Callback onRewardVideoWatched;
    Callback onIntertitialFailed;
    Callback onIntertitialWatched;
    Callback onBannerFailed;
    Callback onBannerWatched;
    engine::CoroutineHandle TimeOutIntertitialCoroutine;
    engine::CoroutineHandle TimeOutRewardAdsCoroutine;
    bool initialized = false;
    int indexIntertitialAdsRetry = 0;

    void ShowInterstitial(Callback successCallback, Callback failCallback, ClickShowAdsType kind);
    void ShowRewardVideo(RewardType type, Callback onWatched, Callback onFailed);
    void ShowBannerAds(RewardType type, AdsBannerPosition position, Callback onWatched, Callback onFailed);
    void ShowBannerAdsPlacement(RewardType type, AdsBannerPosition position, const std::string& placement,
                                Callback onWatched, Callback onFailed);
    void HideBannerAds();
    void DestroyBannerAds() {}
    void Initialize(const std::string& keyIronsource, UserPropertiesTracker* userPropertiesTracker);

    void SetNoAds(bool isNoAds) { adsEnabled = !isNoAds; }
    bool isAdsEnabled() const { return adsEnabled; }
    void isAdsEnabled(bool enabled) { adsEnabled = enabled; }
    int RewardVideoProviderCount() const { return static_cast<int>(rewardVideoProviders.size()); }
    bool LoadingRewardVideo() const;
    /// Initialised and every provider has reported its start: requests now reach the providers that serve.
    bool IsUp() const { return initialized && nInitializedAdsProviders >= static_cast<int>(adsProvidersMap.size()); }
    bool RewardVideoAvailable() const;
    /// True while an advertisement of one of the providers covers the game.
    bool IsAdCoveringGame() const;
    AdsProvider* GetAdsProvider(const std::string& name) const;
    bool IsAdsProviderInitialized(const std::string& name) const;
    bool IsBannerReady() const { return true; }
    bool CanShowInterstitial() const { return true; }
    bool IsAbleToShowInterstitial() const { return true; }
    bool IsInGamePlayScene() const { return false; }
    /// Asks the first interstitial provider to show, without callbacks, time-out or analytics.
    void TestInterstitial();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe(AdsProvider& provider);
    void OnAdsProviderInitialized();
    void OnInterstitialRequest();
    void OnInterstitialFailed();
    void OnInterstitialRequestSuccess();
    void OnInterstitialShowSuccess();
    void OnInterstitialShowFailed();
    void OnInterstitialClosed();
    void OnInterstitialRewareded();
    void OnInterstitialClicked();
    void OnRewardVideoOpened();
    void OnRewardVideoClosed();
    void OnRewardedVideoAvailabilityChanged();
    void OnRewardedVideoAdStarted();
    void OnRewardedVideoAdEnded();
    void OnRewardVideoWatched();
    void OnRewardedVideoAdShowFailed();
    void OnRewardVideoClicked();
    void OnBannerOpen() {}
    void OnBannerWatched();
    void OnBannerAdLoaded();
    void OnBannerAdClicked();
    void OnBannerAdLoadFailed();
    void OnBannerAdLeftAppApplication() {}
    void OnBannerAdScreenDismissed() {}
    void OnBannerAdScreenPresented() {}

    engine::Coroutine TimeOutIntertitial();
    engine::Coroutine TimeOutRewardAds(int sequence);
    engine::Coroutine LoadingRewardVideoWait();
    void StopRoutine(engine::CoroutineHandle& routine);
    void OpenRewardVideo();
    void ShowSubstituteInterstitial();
    /// Records the banner callbacks; the provider that shows banners (the first rewarded-video one).
    AdsProvider* BannerProvider(Callback onWatched, Callback onFailed);
    /// The provider at index of list, or nullptr past its end.
    static AdsProvider* At(const std::vector<AdsProvider*>& list, int index);

    void Event(const char* name, std::optional<AnalyticParams> params = std::nullopt);
    /// The reward parameters (and the kind), in the one map the video events share.
    const AnalyticParams& RewardParams(bool withClickType);
    void LogVideoShow();

    engine::CoroutineHandle m_loadingWait;
    AnalyticParams m_rewardParams;
};

} // namespace Nuvari::Utils
