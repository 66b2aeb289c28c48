/*
 * Connects the mediation to the ad network's SDK: show requests go down as SDK calls, and SDK
 * callbacks come back as notifications. Initialize runs StartUp, raises OnInitialized, and then
 * loads the first interstitial after a pause. Each ad kind is initialised once, guarded by its own
 * flag, and gets its callbacks registered right after. Interstitials follow a small state machine
 * made of requestingInterstitial, showingInterstitial and the attempt counter, which the SDK
 * callbacks and ShowInterstitial share. Exceptions from showing an ad or loading a banner are
 * turned into failure notifications.
 */
#include "ads/AdsIronSource.h"

#include "ads/AdNetworkSdk.h"
#include "engine/core/SceneManager.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"
#include "services/GameInitialManager.h"
#include "services/UserPropertiesTracker.h"

#include <stdexcept>

namespace Nuvari::Utils
{

namespace
{
// With the prefix "code: ", code 7 and description "no fill" this gives "code: 7, description : no
// fill".
std::string ErrorText(const char* prefix, const AdNetworkError& error)
{
    return prefix + std::to_string(error.code) + ", description : " + error.description;
}

// Any value other than TOP falls to the bottom.
BannerPlace PlaceOf(AdsBannerPosition position)
{
    return position == AdsBannerPosition::TOP ? BannerPlace::Top : BannerPlace::Bottom;
}
} // namespace

AdsIronSource::StartSettings AdsIronSource::StartUpSettings()
{
    StartSettings settings;
    // Found, not asked for: asking for the start-up services' instance would make one.
    if (const auto* start = engine::FindObjectOfType<GameInitialManager>())
        if (const auto& data = start->InitSettingData())
        {
            settings.is_banner_active = data->is_banner_active;
            settings.is_intertitial_reward_active = data->is_intertitial_reward_active;
        }
    return settings;
}

AdsIronSource::AdsIronSource(AdNetworkSdk& sdk, StartSettings settings)
    : m_sdk(sdk), m_settings(settings), m_self(std::make_shared<AdsIronSource*>(this))
{
}

// The callable holds a weak_ptr instead of `this`. m_self goes away with the adapter, after which
// lock gives null and the call is dropped. The lock keeps only the shared pointer cell alive, not
// the adapter itself, so the adapter must not be destroyed while an action is still using it.
template <class F> auto AdsIronSource::Guarded(F action)
{
    return [weak = std::weak_ptr<AdsIronSource*>(m_self), action](auto&&... args) {
        if (auto self = weak.lock()) action(**self, std::forward<decltype(args)>(args)...);
    };
}

// The key is taken by value because a coroutine's reference parameters could dangle across its
// waits. The tracker is used only in StartUp, before the first wait. Each step has its own try
// block, so a failure in one does not keep the later ones from running.
engine::Coroutine AdsIronSource::Initialize(std::string keyIronsource, UserPropertiesTracker* userPropertiesTracker)
{
    APP_KEY = std::move(keyIronsource);
    Development::Log("Ads - Initializing IronSource:", LogType::Warning);
    initialized = false;
    // Any failure of the SDK while it starts leaves the provider uninitialised; the mediation then uses it
    // for nothing.
    try
    {
        StartUp(userPropertiesTracker);
    }
    catch (const std::exception&)
    {
    }
    // Raised outside the try block, so subscribers hear of a failed start too and have to look at
    // the readiness queries to tell the difference.
    Raise(OnInitialized);

    co_await engine::WaitForSeconds(1.0f);
    try
    {
        // Loads ahead without showing, so that a later ShowInterstitial can find an advertisement
        // ready.
        RequestInterstial(false);
    }
    catch (const std::exception&)
    {
    }
    // With the switch off, StartUp has already dealt with rewarded videos. With it on, they start
    // here, after 1 s + 1 s of waiting.
    if (!m_settings.is_intertitial_reward_active) co_return;
    co_await engine::WaitForSeconds(1.0f);
    try
    {
        InitRewardVideoAds();
    }
    catch (const std::exception&)
    {
    }
}

// The order matters: the user id is set before the first Init, and `initialized` turns true only
// after every ad kind due now has started. An exception on the way skips the rest and leaves it
// false, which keeps IsInterstitialReady and IsRewardVideoReady false.
void AdsIronSource::StartUp(UserPropertiesTracker* userPropertiesTracker)
{
    m_sdk.SetClientSideCallbacks(true);
    const std::string advertiserId = m_sdk.GetAdvertiserId();
    Development::Log("Ads - IronSource Advertiser Id : " + advertiserId);
    Development::Log("Ads - IronSource validateIntegration");
    m_sdk.ValidateIntegration();
    Development::Log("Ads - IronSource: " + m_sdk.PluginVersion());
    Development::Log("Ads - IronSource Init");
    m_sdk.SetUserId(advertiserId);
    InitInterstitialAds();
    if (m_settings.is_banner_active) InitBannerAds();
    if (m_settings.is_intertitial_reward_active)
        PlatformLog::Info("Ads init notthing");
    else
        InitRewardVideoAds();
    OnEnabled();
    initialized = true;
    if (userPropertiesTracker) userPropertiesTracker->SetUID(advertiserId);
}

void AdsIronSource::InitInterstitialAds()
{
    if (isInitInterstitialAds) return;
    m_sdk.Init(APP_KEY, AdUnit::Interstitial);
    // Set after Init returns, so an Init that throws leaves the flag clear and a later call can
    // try again.
    isInitInterstitialAds = true;
    InterstitialCallbacks callbacks;
    callbacks.onReady = Guarded([](AdsIronSource& self) {
        Development::Log("Ads - IronSource interstitial ready");
        self.requestingInterstitial = false;
        // A show that was waiting for this load happens now, before the success notification goes
        // out. Without a waiting show the advertisement just stays loaded.
        if (self.showingInterstitial) self.ShowLoadedInterstitial();
        Raise(self.OnInterstitialRequestSuccess);
    });
    callbacks.onLoadFailed = Guarded([](AdsIronSource& self, const AdNetworkError& error) {
        Development::Log(ErrorText("Ads - IronSource interstitial not loaded, code: ", error));
        // The counter starts at 0 for each request. Failures one and two load again at once; the
        // third makes it 3, equal to MAX_INTERSTITIAL_ATTEMPTS, and ends the request after three
        // loads. Clearing both flags then lets ShowInterstitial accept calls again. The failure
        // notification goes out for each failed load, not just the last.
        ++self.nInterstitialAttempts;
        if (self.nInterstitialAttempts >= MAX_INTERSTITIAL_ATTEMPTS)
        {
            self.showingInterstitial = false;
            self.requestingInterstitial = false;
        }
        else
            self.m_sdk.LoadInterstitial();
        Raise(self.OnInterstitialRequestFailed);
    });
    callbacks.onShowFailed = Guarded([](AdsIronSource& self, const AdNetworkError& error) {
        Development::Log(ErrorText("Ads - IronSource interstitial not shown, code :  ", error));
        Raise(self.OnInterstitialShowFailed);
        // The failed advertisement is replaced by a fresh load, with a full set of attempts and no
        // automatic show.
        self.RequestInterstial(false);
    });
    callbacks.onShowSucceeded = Guarded([](AdsIronSource& self) {
        Development::Log("Ads - IronSource interstitial shown");
        Raise(self.OnInterstitialShowSuccess);
    });
    callbacks.onClicked = Guarded([](AdsIronSource& self) {
        Development::Log("Ads - IronSource interstitial clicked");
        Raise(self.OnInterstitialClicked);
    });
    // Touches nothing of the adapter, so it needs no guard.
    callbacks.onOpened = [] { Development::Log("Ads - IronSource interstitial opened"); };
    callbacks.onClosed = Guarded([](AdsIronSource& self) {
        Development::Log("Ads - IronSource interstitial closed");
        Raise(self.OnInterstitialClosed);
        // Loads the next interstitial as soon as this one closes, after the subscribers have been
        // told.
        self.RequestInterstial(false);
    });
    callbacks.onRewarded = Guarded([](AdsIronSource& self) {
        Development::Log("Ads - IronSource interstitial rewarded");
        Raise(self.OnInterstitialRewareded);
    });
    m_sdk.SetInterstitialCallbacks(std::move(callbacks));
}

// Only the pointer `line` is kept, so pass a string literal or other text that outlives the
// callback. The notification is read through the member pointer when the event comes, so
// subscribers attached after registration are reached as well.
std::function<void()> AdsIronSource::Relay(const char* line, Notification AdsProvider::*notification)
{
    return Guarded([line, notification](AdsIronSource& self) {
        Development::Log(line);
        Raise(self.*notification);
    });
}

void AdsIronSource::InitRewardVideoAds()
{
    // Reached from StartUp or from the delayed step of Initialize, depending on the switch; the
    // flag keeps a repeated call from registering twice.
    if (isInitRewardVideoAds) return;
    m_sdk.Init(APP_KEY, AdUnit::RewardedVideo);
    isInitRewardVideoAds = true;
    RewardedVideoCallbacks callbacks;
    callbacks.onOpened = Relay("Ads - IronSource rewarded video opened", &AdsProvider::OnRewardVideoOpened);
    callbacks.onClosed = Relay("Ads - IronSource rewarded video closed", &AdsProvider::OnRewardVideoClosed);
    callbacks.onAvailabilityChanged = Guarded([](AdsIronSource& self, bool available) {
        Development::Log(std::string("Ads - IronSource rewarded video ready = ") + (available ? "True" : "False"));
        // Raised for both values, without passing on which one; a subscriber has to ask
        // IsRewardVideoAvailable.
        Raise(self.OnRewardedVideoAvailabilityChanged);
    });
    callbacks.onStarted = Relay("Ads - IronSource rewarded video started", &AdsProvider::OnRewardedVideoAdStarted);
    callbacks.onEnded = Relay("Ads - IronSource rewarded video ended", &AdsProvider::OnRewardedVideoAdEnded);
    callbacks.onRewarded = Guarded([](AdsIronSource& self, const AdPlacementInfo& placement) {
        Development::Log("Ads - IronSource rewarded video rewarded: amount = " +
                         std::to_string(placement.rewardAmount) + " name = " + placement.rewardName);
        // Amount and name go only to the log. The notification carries neither, so the subscriber
        // must know what the video pays.
        Raise(self.OnRewardedVideoAdRewarded);
    });
    callbacks.onShowFailed = Guarded([](AdsIronSource& self, const AdNetworkError& error) {
        Development::Log(ErrorText("Ads - IronSource rewarded video failed, code :  ", error));
        Raise(self.OnRewardedVideoAdShowFailed);
    });
    callbacks.onClicked = Relay("Ads - IronSource rewarded video clicked", &AdsProvider::OnRewardedVideoAdClicked);
    m_sdk.SetRewardedVideoCallbacks(std::move(callbacks));
}

void AdsIronSource::InitBannerAds()
{
    if (isIniBannerAds) return;
    m_sdk.Init(APP_KEY, AdUnit::Banner);
    isIniBannerAds = true;
    // The load-failed callback stays unsubscribed.
    BannerCallbacks callbacks;
    callbacks.onLoaded = Relay("Ads - IronSource banner loaded", &AdsProvider::OnBannerAdLoaded);
    callbacks.onClicked = Relay("Ads - IronSource banner click", &AdsProvider::OnBannerAdClicked);
    callbacks.onLeftApplication = Relay("Ads - IronSource banner left", &AdsProvider::OnBannerAdLeftApplication);
    callbacks.onScreenDismissed = Relay("Ads - IronSource banner dissmiss", &AdsProvider::OnBannerAdScreenDismissed);
    callbacks.onScreenPresented = Relay("Ads - IronSource banner present", &AdsProvider::OnBannerAdScreenPresented);
    m_sdk.SetBannerCallbacks(std::move(callbacks));
}

void AdsIronSource::OnApplicationPaused(bool isPaused)
{
    try
    {
        // An exception from the SDK here is swallowed, so it cannot disturb the application's own
        // pause and resume handling.
        m_sdk.OnApplicationPause(isPaused);
    }
    catch (const std::exception&)
    {
    }
}

// Starts a new request from whatever state the last one left. The fields are set before
// LoadInterstitial, so a callback arriving during that call already sees the new request. The
// retries in onLoadFailed call the SDK directly, as coming through here would reset their count.
void AdsIronSource::RequestInterstial(bool thenShow)
{
    nInterstitialAttempts = 0;
    showingInterstitial = thenShow;
    requestingInterstitial = true;
    m_sdk.LoadInterstitial();
}

void AdsIronSource::ShowInterstitial()
{
    // A load under way or a show waiting for it: the mediation's retry asks again later.
    if (showingInterstitial || requestingInterstitial) return;
    if (!m_sdk.IsInterstitialReady())
    {
        // Nothing is loaded, so onReady does the showing once the load succeeds.
        RequestInterstial(true);
        return;
    }
    ShowLoadedInterstitial();
}

void AdsIronSource::ShowLoadedInterstitial()
{
    // Cleared before the SDK call, so the next onReady does not show another advertisement for a
    // request already served.
    showingInterstitial = false;
    try
    {
        m_sdk.ShowInterstitial();
    }
    catch (const std::exception&)
    {
        // A throwing show is reported as a failed request, not through OnInterstitialShowFailed,
        // and no new load is started here.
        Raise(OnInterstitialRequestFailed);
    }
}

// Returns early only when the SDK took the show call. No video available and an exception both
// fall through to the one failure notification, so the mediation gets an answer in either case.
void AdsIronSource::ShowRewardVideo()
{
    try
    {
        if (m_sdk.IsRewardedVideoAvailable())
        {
            m_sdk.ShowRewardedVideo();
            return;
        }
    }
    catch (const std::exception&)
    {
    }
    Raise(OnRewardedVideoAdShowFailed);
}

// The common path of both banner requests. An exception from the SDK call becomes
// OnBannerAdLoadFailed.
void AdsIronSource::LoadBannerAds(const AdsBannerSize& size, AdsBannerPosition position,
                                  const std::string& placementName)
{
    Development::Log("[AdsIronSource] show banner");
    try
    {
        m_sdk.LoadBanner(size.Width(), size.Height(), PlaceOf(position), placementName);
    }
    catch (const std::exception&)
    {
        Raise(OnBannerAdLoadFailed);
    }
}

void AdsIronSource::ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position)
{
    LoadBannerAds(size, position, "");
}

void AdsIronSource::ShowBannerAdsPlacement(const AdsBannerSize& size, AdsBannerPosition position,
                                           const std::string& placementName)
{
    LoadBannerAds(size, position, placementName);
}

void AdsIronSource::HideBannerAds()
{
    m_sdk.HideBanner();
}

void AdsIronSource::DestroyBannerAds()
{
    m_sdk.DestroyBanner();
}

bool AdsIronSource::IsBannerReady() const
{
    throw std::logic_error("AdsIronSource::IsBannerReady is not implemented");
}

bool AdsIronSource::IsAdCoveringGame() const
{
    return m_sdk.IsAdCoveringGame();
}

// Asks the SDK each time, unlike IsRewardVideoReady, which only tells whether the start succeeded.
bool AdsIronSource::IsRewardVideoAvailable() const
{
    return m_sdk.IsRewardedVideoAvailable();
}

} // namespace Nuvari::Utils
