/*
 * Plays the part of an ad SDK inside the game. Init starts a kind; a load then sets a timer with
 * After, and once Update reaches it the finish step draws the fill and sends the outcome through
 * Answer to the main-thread queue, which calls the game's callbacks. Interstitials and rewarded
 * videos share m_page and m_showing, so one of them is on screen at a time, while banners run
 * beside them under a request number. The configuration lives in the process state, so it can be
 * set before the network exists.
 */
#include "ads/network/LocalAdNetwork.h"

#include "ads/AdTrace.h"
#include "ads/network/AdNetworkProcessState.h"
#include "ads/network/AdNetworkSetting.h"
#include "ads/network/LocalAdBanner.h"
#include "ads/network/LocalAdPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "foundation/DoOnMainThread.h"
#include "foundation/PlatformLog.h"
#include "services/GameInitialManager.h"

#include <algorithm>
#include <cstdio>

using Nuvari::Utils::DoOnMainThread;

namespace
{
constexpr const char* INTERSTITIAL = "interstitial";
constexpr const char* REWARDED = "rewarded";
constexpr const char* BANNER = "banner";
constexpr const char* PLACEMENT = "DefaultRewardedVideo";

AdNetworkConfig& TheConfig()
{
    // The reference is bound once, so the held object has to keep its address for as long as the
    // process uses it.
    static AdNetworkConfig& config = ads::network::ModuleState().Hold<AdNetworkConfig>();
    return config;
}

const char* UnitName(AdUnit unit)
{
    switch (unit)
    {
    case AdUnit::Interstitial: return INTERSTITIAL;
    case AdUnit::RewardedVideo: return REWARDED;
    case AdUnit::Banner: return BANNER;
    }
    return "";
}

template <class Callback, class... Args> void Call(const Callback& callback, const Args&... args)
{
    if (callback) callback(args...);
}
} // namespace

void LocalAdNetwork::Configure(const AdNetworkConfig& config)
{
    TheConfig() = config;
    // Checked first because Instance() would create the network. One created later takes its seed
    // from the configuration in Awake.
    if (IsInstanceValid()) Instance()->m_random.seed(config.seed);
}

const AdNetworkConfig& LocalAdNetwork::Config()
{
    return TheConfig();
}

namespace
{
std::string& TheCommandLine()
{
    static std::string& text = ads::network::ModuleState().Hold<std::string>();
    return text;
}
} // namespace

engine::Result<void> LocalAdNetwork::SetCommandLine(const std::string& text)
{
    // Parsed before anything is stored, so a bad text leaves both the kept text and the
    // configuration as they were. The result builds on the defaults, not on the current
    // configuration.
    const engine::Result<AdNetworkConfig> config = AdNetworkConfig::Parse(text);
    if (!config) return engine::Fail(config);
    TheCommandLine() = text;
    Configure(*config);
    return engine::Ok();
}

void LocalAdNetwork::ApplyStartUpSettings(const std::string& text)
{
    // Starts from the defaults, then lays the settings and the command line on top. Settings
    // "fill=0.5,latency=2" with the command line "latency=0" end as fill 0.5 and latency 0.
    AdNetworkConfig config;
    if (const auto applied = config.Apply(text); !applied)
    {
        PlatformLog::Error("The start-up settings' ad network: " + applied.ErrorText() + "; the defaults stay");
        config = AdNetworkConfig();
    }
    // The command line was taken only once each of its items was found good, so it applies over any settings.
    if (const auto applied = config.Apply(TheCommandLine()); !applied)
        PlatformLog::Error("The command line's ad network: " + applied.ErrorText());
    Configure(config);
}

void LocalAdNetwork::ApplyGameStartUpSettings()
{
    // Found, not asked for: asking for the start-up services' instance would make one.
    const GameInitialManager* start = engine::FindObjectOfType<GameInitialManager>();
    if (!start || !start->settingJson) return;
    if (const std::optional<std::string> text = AdNetworkSettingOf(*start->settingJson)) ApplyStartUpSettings(*text);
}

void LocalAdNetwork::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
    DoOnMainThread::Instance()->Initial();
    // Configure may have run before there was an instance to seed.
    m_random.seed(Config().seed);
    // A scene that builds the network hands its advertisements over before this runs.
    if (m_houseAds.empty()) m_houseAds = HouseAd::Backgrounds();
    m_page = LocalAdPage::Create(gameObject());
    m_page->m_onClose = [this] { Close(); };
    m_page->m_onClick = [this] { ClickAd(); };
    m_banner = LocalAdBanner::Create(gameObject());
    m_banner->m_onClick = [this] { ClickBanner(); };
}

// An empty list is ignored because NextAd takes a remainder by the list's size, which must not be
// zero.
void LocalAdNetwork::SetHouseAds(std::vector<HouseAd> ads)
{
    // The turn goes on where it was: each scene hands the same list over again.
    if (!ads.empty()) m_houseAds = std::move(ads);
}

// Walks the list once from the current turn and takes the first advertisement that is wanted. With
// three entries and m_nextAd at 4 it starts at index 1; if that one is not wanted, index 2 is
// served and m_nextAd becomes 6, so the next search starts at index 0. The result refers into
// m_houseAds, so callers copy it before the list can be replaced.
const HouseAd& LocalAdNetwork::NextAd()
{
    const std::size_t count = m_houseAds.size();
    for (std::size_t skipped = 0; skipped < count; ++skipped)
    {
        const HouseAd& ad = m_houseAds[(m_nextAd + skipped) % count];
        if (ad.wanted && !ad.wanted()) continue;
        m_nextAd += skipped + 1;
        return ad;
    }
    // Nothing the player can try now: the turn as it stands.
    return m_houseAds[m_nextAd++ % count];
}

// The due time counts on m_clock, which moves in Update alone. Even a delay of 0 therefore waits
// for the timer loop.
void LocalAdNetwork::After(double seconds, std::function<void()> fire)
{
    m_timers.push_back({m_clock + seconds, std::move(fire)});
}

// The deliver functions capture a plain this, so the weak reference has to be checked before they
// run: the network may be gone by the time the queue reaches them. Callbacks are looked up on
// delivery, so a set replaced in between receives the answer.
void LocalAdNetwork::Answer(const char* kind, const char* step, std::function<void()> deliver)
{
    engine::WeakRef<LocalAdNetwork> self(this);
    // The kind and step are kept as bare pointers, so pass string literals or other text that
    // outlives the queue.
    DoOnMainThread::QueueOnMainThread([self, kind, step, deliver = std::move(deliver)] {
        if (!self.Get()) return;
        AdTrace::Step(kind, step);
        deliver();
    });
}

// The draw lies in [0, 1) and is compared with a strict less-than, so 0 never fills and 1 does
// each time. A number is used up even then, which keeps later draws in step for a given seed.
bool LocalAdNetwork::Draw(double fill)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < fill;
}

void LocalAdNetwork::Update()
{
    const float dt = engine::Time::unscaledDeltaTime();
    m_clock += dt;
    // Earliest first; a timer's action may add further timers.
    for (;;)
    {
        // Searched afresh on each pass, since an action that adds a timer can move the vector's
        // storage. A timer added with no delay is already due and fires within this same loop.
        auto due = std::min_element(m_timers.begin(), m_timers.end(),
                                    [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (due == m_timers.end() || due->due > m_clock) break;
        // Taken out and erased before it runs, because the iterator may be invalid afterwards.
        std::function<void()> fire = std::move(due->fire);
        m_timers.erase(due);
        fire();
    }
    // Comes after the timers, so a video opened in this frame already has this frame's time taken
    // off.
    PlayVideo(dt);
}

// The SDK's start-up operations.

void LocalAdNetwork::SetClientSideCallbacks(bool) {}

std::string LocalAdNetwork::GetAdvertiserId()
{
    // Made on the first request and then kept for the life of the instance. It draws from the
    // random device, not from m_random, so asking for it does not shift the seeded fill draws.
    if (m_advertiserId.empty())
    {
        std::random_device device;
        char text[40];
        std::snprintf(text, sizeof text, "local-%08x-%08x", device(), device());
        m_advertiserId = text;
    }
    return m_advertiserId;
}

void LocalAdNetwork::ValidateIntegration()
{
    const AdNetworkConfig& config = Config();
    char line[200];
    std::snprintf(
        line, sizeof line, "[LocalAdNetwork] integration: fill %.2f/%.2f/%.2f, latency %.2f s, video %.2f s, seed %u",
        config.fillInterstitial, config.fillRewarded, config.fillBanner, config.latency, config.video, config.seed);
    PlatformLog::Info(line);
}

void LocalAdNetwork::Init(const std::string&, AdUnit unit)
{
    // Used as an index into the three flags, so the unit's values have to stay within 0 to 2.
    const int index = static_cast<int>(unit);
    if (m_started[index]) return;
    m_started[index] = true;
    AdTrace::Step(UnitName(unit), "init");
    // Rewarded videos have no load call for the game, so starting the kind begins the first load.
    // The other kinds wait to be asked.
    if (unit == AdUnit::RewardedVideo) LoadRewardedVideo();
}

void LocalAdNetwork::SetUserId(const std::string&) {}

void LocalAdNetwork::OnApplicationPause(bool paused)
{
    // Holds the video's countdown in PlayVideo. The clock and the timers do not look at it.
    m_paused = paused;
}

void LocalAdNetwork::SetInterstitialCallbacks(InterstitialCallbacks callbacks)
{
    m_interstitial = std::move(callbacks);
}
void LocalAdNetwork::SetRewardedVideoCallbacks(RewardedVideoCallbacks callbacks)
{
    m_rewarded = std::move(callbacks);
}
void LocalAdNetwork::SetBannerCallbacks(BannerCallbacks callbacks)
{
    m_bannerCallbacks = std::move(callbacks);
}

// Interstitials.

void LocalAdNetwork::LoadInterstitial()
{
    AdTrace::Step(INTERSTITIAL, "load");
    if (!Started(AdUnit::Interstitial))
    {
        Answer(INTERSTITIAL, "load_failed", [this] {
            Call(m_interstitial.onLoadFailed, AdNetworkError{CODE_NOT_STARTED, "Interstitial not started"});
        });
        return;
    }
    // A load while one is already held just answers ready again. While one is still loading
    // nothing is sent here, as the running load will answer.
    if (m_interstitialLoad == Load::Loaded) Answer(INTERSTITIAL, "ready", [this] { Call(m_interstitial.onReady); });
    if (m_interstitialLoad != Load::None) return;
    m_interstitialLoad = Load::Loading;
    After(Config().latency, [this] { FinishInterstitialLoad(); });
}

void LocalAdNetwork::FinishInterstitialLoad()
{
    if (Draw(Config().fillInterstitial))
    {
        m_interstitialLoad = Load::Loaded;
        Answer(INTERSTITIAL, "ready", [this] { Call(m_interstitial.onReady); });
        return;
    }
    m_interstitialLoad = Load::None;
    // The error is copied now, so a later Configure does not change an answer already queued.
    Answer(INTERSTITIAL, "load_failed", [this, error = AdNetworkError{Config().code, Config().description}] {
        Call(m_interstitial.onLoadFailed, error);
    });
}

bool LocalAdNetwork::IsInterstitialReady()
{
    return m_interstitialLoad == Load::Loaded;
}

void LocalAdNetwork::ShowInterstitial()
{
    AdTrace::Step(INTERSTITIAL, "show");
    AdNetworkError error;
    if (m_interstitialLoad != Load::Loaded)
        error = {CODE_NOTHING_LOADED, "No interstitial loaded"};
    else if (m_showing != Showing::None || m_interstitialOpening)
        error = {CODE_BUSY, "Another advertisement is showing"};
    // Code 0 means no obstacle was found. A refused show leaves the load state alone, so an
    // interstitial turned away as busy is still ready for another try.
    if (error.code != 0)
    {
        Answer(INTERSTITIAL, "show_failed", [this, error] { Call(m_interstitial.onShowFailed, error); });
        return;
    }
    // The slot is freed on show, not on close, so the next interstitial can load while this one is
    // on screen.
    m_interstitialLoad = Load::None;
    // Claims the screen until the timer opens the page; another show in between is refused.
    m_interstitialOpening = true;
    After(0.0, [this] { OpenInterstitial(); });
}

void LocalAdNetwork::OpenInterstitial()
{
    m_interstitialOpening = false;
    m_showing = Showing::Interstitial;
    m_shown = NextAd();
    m_page->Open(m_shown, 0.0f);
    Answer(INTERSTITIAL, "opened", [this] { Call(m_interstitial.onOpened); });
    Answer(INTERSTITIAL, "show_succeeded", [this] { Call(m_interstitial.onShowSucceeded); });
}

// Rewarded videos: one is kept loaded from the start of the kind on, and after each show.

void LocalAdNetwork::LoadRewardedVideo()
{
    // Makes repeated calls harmless: a load under way or a video in hand is kept.
    if (m_rewardedLoad != Load::None) return;
    m_rewardedLoad = Load::Loading;
    AdTrace::Step(REWARDED, "load");
    After(Config().latency, [this] { FinishRewardedLoad(); });
}

void LocalAdNetwork::FinishRewardedLoad()
{
    const bool filled = Draw(Config().fillRewarded);
    m_rewardedLoad = filled ? Load::Loaded : Load::None;
    Answer(REWARDED, filled ? "available" : "unavailable",
           [this, filled] { Call(m_rewarded.onAvailabilityChanged, filled); });
    // Tries again until something fills. With fill 0 and a latency of 1, a kind started at 0 s
    // draws at about 1 s, loads again at 6 s and draws at 7 s.
    if (!filled) After(RELOAD_SECONDS, [this] { LoadRewardedVideo(); });
}

bool LocalAdNetwork::IsRewardedVideoAvailable()
{
    return m_rewardedLoad == Load::Loaded;
}

void LocalAdNetwork::ShowRewardedVideo()
{
    AdTrace::Step(REWARDED, "show");
    AdNetworkError error;
    if (m_rewardedLoad != Load::Loaded)
        error = {CODE_NOTHING_LOADED, "No rewarded video available"};
    else if (m_showing != Showing::None || m_interstitialOpening || m_videoOpening)
        error = {CODE_BUSY, "Another advertisement is showing"};
    if (error.code != 0)
    {
        Answer(REWARDED, "show_failed", [this, error] { Call(m_rewarded.onShowFailed, error); });
        return;
    }
    m_rewardedLoad = Load::None;
    m_videoOpening = true;
    // Told when the show is accepted, before the page opens, since the loaded video is now used
    // up.
    Answer(REWARDED, "unavailable", [this] { Call(m_rewarded.onAvailabilityChanged, false); });
    After(Config().open, [this] { OpenRewardedVideo(); });
}

void LocalAdNetwork::OpenRewardedVideo()
{
    m_videoOpening = false;
    // An interstitial shown meanwhile has the screen: this video is lost, as it would be on a phone.
    if (m_showing != Showing::None || m_interstitialOpening)
    {
        Answer(REWARDED, "show_failed", [this] {
            Call(m_rewarded.onShowFailed, AdNetworkError{CODE_BUSY, "Another advertisement is showing"});
        });
        // The load state has been None since the show, so this starts the search for a
        // replacement.
        LoadRewardedVideo();
        return;
    }
    m_showing = Showing::RewardedVideo;
    m_videoLeft = static_cast<float>(Config().video);
    m_videoEnded = false;
    m_shown = NextAd();
    m_page->Open(m_shown, m_videoLeft);
    Answer(REWARDED, "opened", [this] { Call(m_rewarded.onOpened); });
    Answer(REWARDED, "started", [this] { Call(m_rewarded.onStarted); });
}

void LocalAdNetwork::PlayVideo(float dt)
{
    if (m_showing != Showing::RewardedVideo || m_videoEnded || m_paused) return;
    // Held at zero so that a long frame cannot show a negative time.
    m_videoLeft = std::max(0.0f, m_videoLeft - dt);
    m_page->ShowTimeLeft(m_videoLeft, static_cast<float>(Config().video));
    if (m_videoLeft > 0.0f) return;
    // Lets Close through from here on, and stops later frames from answering the end a second
    // time.
    m_videoEnded = true;
    m_page->ShowRewardGranted();
    Answer(REWARDED, "ended", [this] { Call(m_rewarded.onEnded); });
}

// The page's buttons.

bool LocalAdNetwork::IsPageOpen() const
{
    return m_showing == Showing::Interstitial || m_showing == Showing::RewardedVideo;
}

bool LocalAdNetwork::IsVideoPlaying() const
{
    return m_showing == Showing::RewardedVideo && !m_videoEnded;
}

void LocalAdNetwork::Close()
{
    // A rewarded video cannot be skipped: it closes once its countdown has ended.
    if (!IsPageOpen() || IsVideoPlaying()) return;
    // Read before m_showing is cleared, as it decides which kind's answers follow.
    const bool video = m_showing == Showing::RewardedVideo;
    m_showing = Showing::None;
    m_page->Hide();
    if (!video)
    {
        Answer(INTERSTITIAL, "closed", [this] { Call(m_interstitial.onClosed); });
        return;
    }
    // Queued ahead of the close answer, so a game that settles the reward on close already knows
    // of it.
    if (Config().rewardedNotice)
        Answer(REWARDED, "rewarded", [this] {
            Call(m_rewarded.onRewarded, AdPlacementInfo{PLACEMENT, REWARD_NAME, REWARD_AMOUNT});
        });
    Answer(REWARDED, "closed", [this] { Call(m_rewarded.onClosed); });
    // Starts the next video's load once this one has closed.
    LoadRewardedVideo();
}

void LocalAdNetwork::ClickAd()
{
    if (m_showing == Showing::Interstitial)
        Answer(INTERSTITIAL, "clicked", [this] { Call(m_interstitial.onClicked); });
    else if (m_showing == Showing::RewardedVideo)
        Answer(REWARDED, "clicked", [this] { Call(m_rewarded.onClicked); });
    else
        return;
    // The click-through leaves the advertisement for what it shows; a video's reward is not given up for it.
    if (!m_shown.open || IsVideoPlaying()) return;
    // Copied because what it runs may lead to another advertisement replacing m_shown while the
    // function is still executing.
    const std::function<void()> open = m_shown.open;
    // Takes the page away before the player is moved on. The close answers are only queued here,
    // so they reach the game after open() has been called.
    Close();
    open();
}

// Banners.

void LocalAdNetwork::LoadBanner(int width, int height, BannerPlace place, const std::string&)
{
    AdTrace::Step(BANNER, "load");
    // Marks this load as the newest. With a latency of 1, a load at 0 s followed by another at 0.5
    // s finishes as request 1 against a current 2, and is dropped without an answer.
    const int request = ++m_bannerRequest;
    if (!Started(AdUnit::Banner))
    {
        Answer(BANNER, "load_failed", [this] {
            Call(m_bannerCallbacks.onLoadFailed, AdNetworkError{CODE_NOT_STARTED, "Banner not started"});
        });
        return;
    }
    After(Config().latency, [this, request, width, height, place] { FinishBannerLoad(request, width, height, place); });
}

void LocalAdNetwork::FinishBannerLoad(int request, int width, int height, BannerPlace place)
{
    // A newer load or a destroy in between wins.
    if (request != m_bannerRequest) return;
    // A load without fill does not touch a banner that is already up.
    if (!Draw(Config().fillBanner))
    {
        Answer(BANNER, "load_failed", [this, error = AdNetworkError{Config().code, Config().description}] {
            Call(m_bannerCallbacks.onLoadFailed, error);
        });
        return;
    }
    // Copied so that a later tap opens what the strip shows, even after the list or the turn has
    // moved on.
    m_bannerAd = NextAd();
    m_banner->Show(m_bannerAd, width, height, place);
    Answer(BANNER, "loaded", [this] { Call(m_bannerCallbacks.onLoaded); });
}

void LocalAdNetwork::HideBanner()
{
    AdTrace::Step(BANNER, "hide");
    // The request number stays, so a load still under way will bring a banner up again;
    // DestroyBanner raises it to cancel such a load.
    m_banner->Hide();
}

void LocalAdNetwork::DestroyBanner()
{
    AdTrace::Step(BANNER, "destroy");
    ++m_bannerRequest;
    m_banner->Hide();
}

bool LocalAdNetwork::IsBannerShown() const
{
    return m_banner->IsShown();
}

void LocalAdNetwork::ClickBanner()
{
    // This can be called from outside as well as by the strip, so a hidden banner has to ignore
    // it.
    if (!m_banner->IsShown()) return;
    Answer(BANNER, "clicked", [this] { Call(m_bannerCallbacks.onClicked); });
    // No page of its own opens for a banner, so presented and dismissed follow each other
    // directly. The click-through below runs at once, ahead of these queued answers.
    Answer(BANNER, "screen_presented", [this] { Call(m_bannerCallbacks.onScreenPresented); });
    Answer(BANNER, "screen_dismissed", [this] { Call(m_bannerCallbacks.onScreenDismissed); });
    if (m_bannerAd.open) m_bannerAd.open();
}
