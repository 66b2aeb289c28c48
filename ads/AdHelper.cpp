/*
 * Turns requests for interstitials, rewarded videos and banners into calls on ad providers, and
 * the providers' notices into analytics events and game callbacks. Initialize makes the providers
 * through the factory; once all have reported their start, the ready ones enter the two lists that
 * requests use. A full-screen request stores its callbacks, asks the first provider and starts a
 * time-out coroutine. Notices then move an index to the next provider, stop the time-out or run a
 * stored callback. One set of callbacks, indices and flags serves all providers, so a notice acts
 * on what the latest request left there.
 */
#include "ads/AdHelper.h"

#include "ads/AdsProcessState.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"
#include "services/AnalyticService.h"
#include "services/AnalyticsEventConst.h"
#include "services/GameInitialManager.h"
#include "services/UserPropertiesTracker.h"

#include <utility>

namespace Nuvari::Utils
{

namespace
{
// The default factory: with nullptr for every name, Initialize leaves the provider map empty.
std::unique_ptr<AdsProvider> NoProvider(const std::string&)
{
    return nullptr;
}

AdHelper::ProviderFactory& TheFactory()
{
    static AdHelper::ProviderFactory& factory =
        ads::ModuleState().Hold<AdHelper::ProviderFactory>([] { return AdHelper::ProviderFactory(NoProvider); });
    return factory;
}

void Call(const AdHelper::Callback& callback)
{
    // Callers may pass empty callbacks; calling an empty std::function would throw
    // std::bad_function_call.
    if (callback) callback();
}

void Count(void (UserPropertiesTracker::*add)())
{
    // The member pointer picks the counter to raise; without a tracker the count is skipped.
    if (UserPropertiesTracker* tracker = UserPropertiesTracker::Instance()) (tracker->*add)();
}
} // namespace

void AdHelper::SetProviderFactory(ProviderFactory factory)
{
    // An empty factory is swapped for NoProvider, so Initialize can call the stored one without
    // testing it.
    TheFactory() = factory ? std::move(factory) : ProviderFactory(NoProvider);
}

void AdHelper::Awake()
{
    // A helper that is not the registered one stops here and leaves the start-up hook alone.
    if (!Register()) return;
    m_rewardParams.reserve(3);
    // The start-up routine starts the mediation through this hook: services cannot name the advertising module.
    GameInitialManager::SetAdsInitializer([](const std::string& key, UserPropertiesTracker* tracker) {
        // The helper is looked up when the hook runs, not captured, so the hook holds no pointer
        // to a helper that may be gone by then.
        if (AdHelper* helper = AdHelper::Instance()) helper->Initialize(key, tracker);
    });
}

void AdHelper::OnApplicationPause(bool paused)
{
    // Goes through the whole map, not the two lists, so a provider that was not ready at start-up
    // still hears of pauses.
    for (auto& [name, provider] : adsProvidersMap) provider->OnApplicationPaused(paused);
}

void AdHelper::Event(const char* name, std::optional<AnalyticParams> params)
{
    AnalyticService::Instance()->LogEvent(name, params, ANALYTIC_MODULE::ALL_EXCLUDE_APPSFLYER);
}

const AnalyticParams& AdHelper::RewardParams(bool withClickType)
{
    // The member is refilled on each call, so the returned reference shows only the latest values.
    // Event takes its parameters by value and so works on a copy.
    m_rewardParams.clear();
    m_rewardParams.emplace_back("reward", RewardTypeText(typeReward));
    if (withClickType) m_rewardParams.emplace_back("ClickType", ClickShowAdsTypeText(clickShowAdsType));
    return m_rewardParams;
}

AdsProvider* AdHelper::At(const std::vector<AdsProvider*>& list, int index)
{
    // Callers count an index up until this gives nullptr, which ends the walk. With one provider,
    // index 0 gives it and index 1 gives nullptr.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

void AdHelper::StopRoutine(engine::CoroutineHandle& routine)
{
    if (routine.IsRunning()) StopCoroutine(routine);
}

// Start-up.

void AdHelper::Initialize(const std::string& keyIronsource, UserPropertiesTracker*)
{
    if (initialized) return;
    // Set before the work, so a second call returns at once and no provider is started or
    // subscribed twice.
    initialized = true;
    // A map that was filled beforehand is kept as it is; its providers are neither subscribed nor
    // started here.
    if (!adsProvidersMap.empty()) return;
    // Names for which the factory gives nullptr stay out of the map, so they are not waited for
    // when start reports are counted.
    for (const std::string& name : adsProviders)
        if (std::unique_ptr<AdsProvider> provider = TheFactory()(name))
            adsProvidersMap.emplace(name, std::move(provider));
    nInitializedAdsProviders = 0;
    for (auto& [name, provider] : adsProvidersMap)
    {
        // Subscribing comes before the start, so that the provider's start report finds its
        // handler in place.
        Subscribe(*provider);
        // The tracker is not passed on: the adapter would only give it the advertiser id.
        StartCoroutine(provider->Initialize(keyIronsource, nullptr));
    }
    // The first time-out and retry routines exist from here on but are not started; stopping them does
    // nothing, so the handles stay empty until the first request.
    TimeOutRewardAdsCoroutine = {};
    TimeOutIntertitialCoroutine = {};
}

void AdHelper::Subscribe(AdsProvider& provider)
{
    // Wraps a member function into a callback without arguments. The handlers therefore do not
    // learn which provider called; those that need to know go by the current index.
    auto to = [this](void (AdHelper::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    provider.OnInitialized = to(&AdHelper::OnAdsProviderInitialized);
    provider.OnInterstitialRequest = to(&AdHelper::OnInterstitialRequest);
    provider.OnInterstitialRequestFailed = to(&AdHelper::OnInterstitialFailed);
    provider.OnInterstitialRequestSuccess = to(&AdHelper::OnInterstitialRequestSuccess);
    provider.OnInterstitialShowSuccess = to(&AdHelper::OnInterstitialShowSuccess);
    provider.OnInterstitialShowFailed = to(&AdHelper::OnInterstitialShowFailed);
    provider.OnInterstitialClosed = to(&AdHelper::OnInterstitialClosed);
    provider.OnInterstitialRewareded = to(&AdHelper::OnInterstitialRewareded);
    provider.OnInterstitialClicked = to(&AdHelper::OnInterstitialClicked);
    provider.OnRewardVideoOpened = to(&AdHelper::OnRewardVideoOpened);
    provider.OnRewardVideoClosed = to(&AdHelper::OnRewardVideoClosed);
    provider.OnRewardedVideoAvailabilityChanged = to(&AdHelper::OnRewardedVideoAvailabilityChanged);
    provider.OnRewardedVideoAdStarted = to(&AdHelper::OnRewardedVideoAdStarted);
    provider.OnRewardedVideoAdEnded = to(&AdHelper::OnRewardedVideoAdEnded);
    // This notice pays the reward. OnRewardVideoClosed pays it too if it comes first.
    provider.OnRewardedVideoAdRewarded = to(&AdHelper::OnRewardVideoWatched);
    provider.OnRewardedVideoAdShowFailed = to(&AdHelper::OnRewardedVideoAdShowFailed);
    provider.OnRewardedVideoAdClicked = to(&AdHelper::OnRewardVideoClicked);
    provider.OnBannerOpen = to(&AdHelper::OnBannerOpen);
    provider.OnBannerWatched = to(&AdHelper::OnBannerWatched);
    provider.OnBannerAdLoaded = to(&AdHelper::OnBannerAdLoaded);
    provider.OnBannerAdClicked = to(&AdHelper::OnBannerAdClicked);
    provider.OnBannerAdLoadFailed = to(&AdHelper::OnBannerAdLoadFailed);
    provider.OnBannerAdLeftApplication = to(&AdHelper::OnBannerAdLeftAppApplication);
    provider.OnBannerAdScreenDismissed = to(&AdHelper::OnBannerAdScreenDismissed);
    provider.OnBannerAdScreenPresented = to(&AdHelper::OnBannerAdScreenPresented);
}

void AdHelper::OnAdsProviderInitialized()
{
    ++nInitializedAdsProviders;
    // Waits for the slowest provider: with two in the map, the first report makes the count 1 and
    // returns, the second makes it 2 and goes on to fill the lists.
    if (nInitializedAdsProviders < static_cast<int>(adsProvidersMap.size())) return;
    // The lists are filled this once: a provider not ready now is never used.
    for (const std::string& name : adsProviders)
    {
        AdsProvider* provider = GetAdsProvider(name);
        if (!provider)
        {
            Development::Log("Ads - Ads provider " + name + " won't be used");
            continue;
        }
        // The order of adsProviders, not the sorted order of the map, decides who is asked first
        // and who is the fallback. A provider can enter both lists; the pointers are borrowed from
        // the map, which owns the providers.
        if (provider->IsInterstitialReady()) interstitialProviders.push_back(provider);
        if (provider->IsRewardVideoReady()) rewardVideoProviders.push_back(provider);
    }
}

// Queries.

bool AdHelper::RewardVideoAvailable() const
{
    // Asks each listed provider afresh, since being ready at start-up does not mean a video is
    // available now.
    for (AdsProvider* provider : rewardVideoProviders)
        if (provider->IsRewardVideoAvailable()) return true;
    return false;
}

static AdStandIn*& StandInSlot()
{
    static AdStandIn*& standIn = ads::ModuleState().Hold<AdStandIn*>([] { return static_cast<AdStandIn*>(nullptr); });
    return standIn;
}

void AdHelper::SetStandIn(AdStandIn* standIn)
{
    StandInSlot() = standIn;
}

AdStandIn* AdHelper::StandIn()
{
    return StandInSlot();
}

bool AdHelper::LoadingRewardVideo() const
{
    if (const AdStandIn* standIn = StandIn()) return standIn->loadingReward;
    return openingRewardVideo;
}

bool AdHelper::IsAdCoveringGame() const
{
    if (const AdStandIn* standIn = StandIn()) return standIn->covering;
    for (const auto& [name, provider] : adsProvidersMap)
        if (provider->IsAdCoveringGame()) return true;
    return false;
}

AdsProvider* AdHelper::GetAdsProvider(const std::string& name) const
{
    const auto found = adsProvidersMap.find(name);
    // The map keeps ownership; callers get a borrowed pointer, or nullptr for an unknown name.
    return found == adsProvidersMap.end() ? nullptr : found->second.get();
}

bool AdHelper::IsAdsProviderInitialized(const std::string& name) const
{
    const AdsProvider* provider = GetAdsProvider(name);
    // Goes by interstitial readiness at the moment of the call, not by the start report; an
    // unknown name gives false.
    return provider && provider->IsInterstitialReady();
}

void AdHelper::TestInterstitial()
{
    if (AdsProvider* provider = At(interstitialProviders, 0))
        provider->ShowInterstitial();
    else
        Development::Log("Ads - There is no interstitial provider");
}

// Interstitials.

void AdHelper::ShowInterstitial(Callback successCallback, Callback failCallback, ClickShowAdsType kind)
{
    // A run played again shows nothing: the request is dropped.
    if (StandIn()) return;
    Development::Log("Ads - Trigger interstitial");
    Event(AnalyticsEventConst::fullads_enter);
    clickShowAdsType = kind;
    // Replaces the callbacks of an earlier interstitial request, which will then no longer be
    // called.
    onIntertitialWatched = std::move(successCallback);
    onIntertitialFailed = std::move(failCallback);
    indexIntertitialAdsRetry = 0;
    // A retry chain of an earlier request goes on: only the one recorded here can be stopped.
    TimeOutIntertitialCoroutine = StartCoroutine(TimeOutIntertitial());
    // The time-out already runs at this point, so even without a provider its rounds go on to the
    // end and log the failed load.
    if (interstitialProviders.empty())
    {
        Development::Log("Ads - There is no interstitial provider");
        return;
    }
    Event(AnalyticsEventConst::fullads_click);
    Count(&UserPropertiesTracker::AddInterstitialClickCount);
    Event(AnalyticsEventConst::fullads_request);
    // Kept in step with the provider asked below, so that a failure moves on from 0 to the second
    // provider.
    iInterstitalProvider = 0;
    interstitialProviders.front()->ShowInterstitial();
    // Logged as soon as the provider has been asked; fullads_show is the event for an interstitial
    // that really came up.
    Event(AnalyticsEventConst::fullads_user_all_show);
}

// One retry round: wait, ask the first provider again, then start the next round or give up. The
// counter goes 1, 2, 3 and each time a new round follows; at 4 it exceeds NumberRetryIntertitial
// and the request fails. With 3 seconds a round, that is about 12 seconds after the request.
engine::Coroutine AdHelper::TimeOutIntertitial()
{
    co_await engine::WaitForSeconds(INTERSTITIAL_RETRY_SECONDS);
    ++indexIntertitialAdsRetry;
    // Each round starts the walk anew, so providers that failed in the last round get another
    // turn.
    iInterstitalProvider = 0;
    if (AdsProvider* first = At(interstitialProviders, 0)) first->ShowInterstitial();
    if (indexIntertitialAdsRetry <= NumberRetryIntertitial)
    {
        // The handle now names the new round, so a show or close notice stops the round that is
        // waiting.
        TimeOutIntertitialCoroutine = StartCoroutine(TimeOutIntertitial());
        co_return;
    }
    Event(AnalyticsEventConst::fullads_fail_load);
    indexIntertitialAdsRetry = 0;
    StopRoutine(TimeOutIntertitialCoroutine);
    // Without any provider the request ends without a callback: the waiting page closes by its own time-out.
    if (!interstitialProviders.empty()) Call(onIntertitialFailed);
}

void AdHelper::OnInterstitialRequest()
{
    Development::Log("Ads - OnInterstitialRequest");
    Event(AnalyticsEventConst::fullads_request_fail, AnalyticParams{{"Error", "Request fail"}});
}

void AdHelper::OnInterstitialRequestSuccess()
{
    Development::Log("Ads - OnInterstitialRequestSuccess");
    Event(AnalyticsEventConst::fullads_request_finish);
}

void AdHelper::OnInterstitialFailed()
{
    Development::Log("Ads - Cannot open interstitial from ");
    // Rewarded requests number their time-outs from 1 up, so 0 matches none of them and a waiting
    // one ends without effect.
    indexTimeout = 0;
    StopRoutine(TimeOutRewardAdsCoroutine);
    // With two providers, the first failure moves the index to 1 and asks the second; the next
    // failure moves it to 2, where At gives nullptr and the walk ends.
    ++iInterstitalProvider;
    if (AdsProvider* next = At(interstitialProviders, iInterstitalProvider))
    {
        Development::Log("Ads - Try to open interstitial from " + next->Name());
        next->ShowInterstitial();
    }
    else
        Development::Log("Ads - Opening interstitial completely failed");
    if (onIntertitialFailed)
    {
        onIntertitialFailed();
        Event(AnalyticsEventConst::fullads_fail_load);
    }
}

void AdHelper::OnInterstitialShowSuccess()
{
    Development::Log("Ads - OnInterstitialShowSuccess");
    // Without this stop, the next retry round would ask for another interstitial while this one is
    // on screen.
    StopRoutine(TimeOutIntertitialCoroutine);
    Event(AnalyticsEventConst::fullads_show, AnalyticParams{{"ClickType", ClickShowAdsTypeText(clickShowAdsType)}});
    Count(&UserPropertiesTracker::AddInterstitialShowCount);
}

void AdHelper::OnInterstitialShowFailed()
{
    Development::Log("Ads - OnInterstitialShowFailed");
    StopRoutine(TimeOutIntertitialCoroutine);
    Event(AnalyticsEventConst::fullads_fail_load);
}

void AdHelper::OnInterstitialClosed()
{
    Development::Log("Ads - OnInterstitialClosed");
    StopRoutine(TimeOutIntertitialCoroutine);
    // The kind is read for the event before the callback hands control to game code.
    Event(AnalyticsEventConst::fullads_finish, AnalyticParams{{"ClickType", ClickShowAdsTypeText(clickShowAdsType)}});
    Count(&UserPropertiesTracker::AddInterstitialFinishCount);
    // The callback stays recorded: a later close of the same request calls it again.
    Call(onIntertitialWatched);
}

void AdHelper::OnInterstitialRewareded()
{
    Development::Log("Ads - OnInterstitialRewareded");
}

void AdHelper::OnInterstitialClicked()
{
    Development::Log("Ads - OnInterstitialClicked");
}

// Rewarded videos.

void AdHelper::ShowRewardVideo(RewardType type, Callback onWatched, Callback onFailed)
{
    if (AdStandIn* standIn = StandIn())
    {
        // Only the reward callback is kept, for the replay to call; nothing is logged and the
        // failure callback is dropped.
        standIn->rewardRequested = std::move(onWatched);
        return;
    }
    clickShowAdsType = ClickShowAdsType::RewardVideoAds;
    Event(AnalyticsEventConst::videoads_enter);
    // One rewarded request at a time: a second one is dropped and never called back.
    if (openingRewardVideo) return;
    onRewardVideoFailed = std::move(onFailed);
    onRewardVideoWatched = std::move(onWatched);
    typeReward = type;
    // The opening flag is still false on this path, so the next request is not turned away.
    if (rewardVideoProviders.empty())
    {
        Development::Log("Ads - There is no rewarded video provider");
        return;
    }
    // Must be true before the video can pay: OnRewardVideoWatched ignores a rewarded notice while
    // it is false.
    openingRewardVideo = true;
    OpenRewardVideo();
    // Gives this request's time-out its own number. If time-out 1 wakes up when the number is
    // already 2, it sees the mismatch and ends.
    ++indexTimeout;
    TimeOutRewardAdsCoroutine = StartCoroutine(TimeOutRewardAds(indexTimeout));
}

void AdHelper::OpenRewardVideo()
{
    AdsProvider* first = At(rewardVideoProviders, 0);
    if (!first) return;
    Event(AnalyticsEventConst::videoads_click, AnalyticParams{{"reward", RewardTypeText(typeReward)}});
    Count(&UserPropertiesTracker::AddRewardVideoClickCount);
    Development::Log("Ads - Opening rewarded video from " + first->Name());
    // Set before the show, so that a show failure goes on from the first provider to the second.
    iRewardVideoProvider = 0;
    first->ShowRewardVideo();
}

engine::Coroutine AdHelper::TimeOutRewardAds(int sequence)
{
    indexTimeout = sequence;
    co_await engine::WaitForSeconds(REWARD_TIME_OUT_SECONDS);
    // A newer request, or a failed interstitial, has taken over.
    if (indexTimeout != sequence) co_return;
    auto flag = [](bool value) { return value ? "True" : "False"; };
    Development::Log(std::string("Ads - Loading rewarded video time out ") + flag(openingRewardVideo) + " isOpen " +
                     flag(openingRewardVideo) + " callback " + flag(static_cast<bool>(onRewardVideoFailed)));
    Event(AnalyticsEventConst::fullads_request_fail, AnalyticParams{{"Error", "Time out"}});
    // The request may have ended while this waited: OnRewardedVideoAdShowFailed clears the flag
    // but leaves this routine running.
    if (!openingRewardVideo) co_return;
    if (onRewardVideoFailed)
    {
        Event(AnalyticsEventConst::videoads_fail_load);
        // The interstitial in its place pays the reward when it closes; the late video, should it still
        // open, pays nothing a second time.
        ShowInterstitial(std::exchange(onRewardVideoWatched, nullptr), std::exchange(onRewardVideoFailed, nullptr),
                         ClickShowAdsType::NoRewardCallIntertitial);
    }
    // Lets the next rewarded request in. Should the late video open after all, OnRewardVideoOpened
    // sets the flag again.
    openingRewardVideo = false;
}

void AdHelper::LogVideoShow()
{
    Event(AnalyticsEventConst::videoads_show, RewardParams(true));
    Count(&UserPropertiesTracker::AddRewardVideoShowCount);
}

void AdHelper::OnRewardVideoOpened()
{
    Development::Log("Ads - OnRewardVideoOpened");
    // The time-out may have cleared the flag before a slow video opened, so it is set again here.
    openingRewardVideo = true;
    StopRoutine(TimeOutRewardAdsCoroutine);
    LogVideoShow();
}

void AdHelper::OnRewardedVideoAdStarted()
{
    Development::Log("Ads - OnRewardedVideoAdStarted");
    LogVideoShow();
}

void AdHelper::OnRewardedVideoAdEnded()
{
    Development::Log("Ads - OnRewardedVideoAdEnded");
    // Ending only stops the time-out and is logged; the reward is left to the rewarded or the
    // close notice.
    StopRoutine(TimeOutRewardAdsCoroutine);
    Event(AnalyticsEventConst::videoads_end);
}

void AdHelper::OnRewardVideoWatched()
{
    const AdsProvider* current = At(rewardVideoProviders, iRewardVideoProvider);
    Development::Log("Ads - on reward video watched " + (current ? current->Name() : std::string()));
    StopRoutine(TimeOutRewardAdsCoroutine);
    // After a close or a time-out has cleared the flag, a late rewarded notice neither pays nor
    // logs a finish.
    if (!openingRewardVideo) return;
    openingRewardVideo = false;
    // Flag and callback are cleared before the call, so the callback may itself ask for a new
    // video without being turned away or having its new callback wiped. A moved-from std::function
    // has an unspecified value, hence the explicit nullptr.
    Callback watched = std::move(onRewardVideoWatched);
    onRewardVideoWatched = nullptr;
    Call(watched);
    Event(AnalyticsEventConst::videoads_finish, RewardParams(true));
    Count(&UserPropertiesTracker::AddRewardVideoFinishCount);
}

void AdHelper::OnRewardVideoClosed()
{
    Development::Log("Ads - OnRewardVideoClosed");
    StopRoutine(TimeOutRewardAdsCoroutine);
    // The close pays the reward even when the rewarded notice never comes (a network that tells only the
    // close); when both come it is paid once, by whichever is first. Whether the player could close before
    // the end is the network's matter: ours cannot be skipped.
    Call(std::exchange(onRewardVideoWatched, nullptr));
    openingRewardVideo = false;
}

void AdHelper::OnRewardedVideoAdShowFailed()
{
    const AdsProvider* current = At(rewardVideoProviders, iRewardVideoProvider);
    Development::Log("Ads - Cannot open rewarded video from " + (current ? current->Name() : std::string()));
    ++iRewardVideoProvider;
    if (AdsProvider* next = At(rewardVideoProviders, iRewardVideoProvider))
    {
        Development::Log("Ads - Try to open rewarded video from " + next->Name());
        next->ShowRewardVideo();
        return;
    }
    // A cleared flag means the time-out has already dealt with this request, so no second
    // substitute is shown.
    if (!openingRewardVideo) return;
    Event(AnalyticsEventConst::videoads_fail_load);
    ShowSubstituteInterstitial();
    openingRewardVideo = false;
}

void AdHelper::ShowSubstituteInterstitial()
{
    for (AdsProvider* provider : interstitialProviders)
    {
        if (provider->IsInterstitialReady())
            ShowInterstitial(onRewardVideoWatched, onRewardVideoFailed, ClickShowAdsType::NoRewardCallIntertitial);
        else
        {
            // Stopping the earlier wait first keeps a single one pending, even when several
            // providers are not ready.
            StopRoutine(m_loadingWait);
            m_loadingWait = StartCoroutine(LoadingRewardVideoWait());
        }
    }
}

engine::Coroutine AdHelper::LoadingRewardVideoWait()
{
    co_await engine::WaitForSeconds(REWARD_LOADING_WAIT_SECONDS);
    Development::Log("Ads - Loading rewarded video time out 20 ");
    // Gives way to a newer request that has set the flag during the wait. Otherwise the walk
    // starts again at the first provider, and the flag is set once the video opens.
    if (!openingRewardVideo) OpenRewardVideo();
}

void AdHelper::OnRewardVideoClicked()
{
    Development::Log("Ads - OnRewardVideoClicked");
    Event(AnalyticsEventConst::videoads_click, AnalyticParams{{"reward", RewardTypeText(typeReward)}});
    Count(&UserPropertiesTracker::AddRewardVideoClickCount);
}

void AdHelper::OnRewardedVideoAvailabilityChanged()
{
    Development::Log("Ads - OnRewardedVideoAvailabilityChanged");
}

// Banners.

AdsProvider* AdHelper::BannerProvider(Callback onWatched, Callback onFailed)
{
    // Stored even when there is no provider to show a banner; a newer banner request replaces
    // them.
    onBannerWatched = std::move(onWatched);
    onBannerFailed = std::move(onFailed);
    iRewardVideoProvider = 0;
    return At(rewardVideoProviders, 0);
}

void AdHelper::ShowBannerAds(RewardType, AdsBannerPosition position, Callback onWatched, Callback onFailed)
{
    // The reward type is ignored. The size is a custom one, 350 by 100.
    if (AdsProvider* first = BannerProvider(std::move(onWatched), std::move(onFailed)))
        first->ShowbannerAds(AdsBannerSize(BANNER_WIDTH, BANNER_HEIGHT), position);
}

void AdHelper::ShowBannerAdsPlacement(RewardType, AdsBannerPosition position, const std::string& placement,
                                      Callback onWatched, Callback onFailed)
{
    if (AdsProvider* first = BannerProvider(std::move(onWatched), std::move(onFailed)))
        first->ShowBannerAdsPlacement(AdsBannerSize(BANNER_WIDTH, BANNER_HEIGHT), position, placement);
}

void AdHelper::HideBannerAds()
{
    // Asks the same provider that the show calls use, the first in the rewarded list; the stored
    // banner callbacks stay.
    if (AdsProvider* first = At(rewardVideoProviders, 0)) first->HideBannerAds();
}

void AdHelper::OnBannerAdLoaded()
{
    Event(AnalyticsEventConst::bannerads_show);
    Count(&UserPropertiesTracker::AddBannerAdsShowCount);
}

void AdHelper::OnBannerAdClicked()
{
    Development::Log("Ads - OnBannerAdClicked");
    Event(AnalyticsEventConst::bannerads_click);
    Count(&UserPropertiesTracker::AddBannerAdsClickCount);
}

void AdHelper::OnBannerWatched()
{
    // The callback is not cleared, so each further notice calls it again until another banner
    // request replaces it.
    Call(onBannerWatched);
}

void AdHelper::OnBannerAdLoadFailed()
{
    Call(onBannerFailed);
}

} // namespace Nuvari::Utils
