#pragma once

#include "ads/AdNetworkSdk.h"
#include "ads/network/AdNetworkConfig.h"
#include "ads/network/HouseAd.h"
#include "engine/core/Result.h"
#include "foundation/SingletonMono.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

class LocalAdPage;
class LocalAdBanner;

/// Our own ad network, in the game window: house advertisements for the game's songs and backgrounds as
/// full-screen interstitials, rewarded videos with a countdown, and banners. Loads take the configured
/// latency and find an advertisement with the configured fill rate. Every answer goes through the main-thread
/// queue, so it arrives after the call that caused it, as a real network's would. Time is the engine's
/// unscaled time, so headless runs play advertisements on the fixed step. Made on first use of `Instance()`
/// and kept across scene loads.
class LocalAdNetwork : public Nuvari::Utils::SingletonMono<LocalAdNetwork>, public AdNetworkSdk
{
public:
    static constexpr const char* PLUGIN_VERSION = "LocalAdNetwork 1.0";
    static constexpr const char* REWARD_NAME = "Reward";
    static constexpr int REWARD_AMOUNT = 1;
    /// A rewarded video that found no fill is looked for again after this long.
    static constexpr double RELOAD_SECONDS = 5.0;
    /// Codes of the answers that are not about fill.
    static constexpr int CODE_NOT_STARTED = 508;
    static constexpr int CODE_NOTHING_LOADED = 509;
    static constexpr int CODE_BUSY = 520;

    /// The configuration the network runs with; a change applies at once (and reseeds the fill draws).
    static void Configure(const AdNetworkConfig& config);
    static const AdNetworkConfig& Config();
    /// The command line's settings ("fill=0.5,latency=1.5"): applied at once and kept over the start-up
    /// settings'. An error naming the bad item, which changes nothing.
    static engine::Result<void> SetCommandLine(const std::string& text);
    /// The start-up settings' text, under the command line's; a bad item is logged and the defaults stay.
    static void ApplyStartUpSettings(const std::string& text);
    /// The text of the running game's start-up settings (`AD_NETWORK_SETTING`), applied as above; nothing
    /// while there are no start-up settings or they name none.
    static void ApplyGameStartUpSettings();

    /// The game's own advertisements, served in turn, those the player can try now first.
    void SetHouseAds(std::vector<HouseAd> ads);

    /// The player's side: a full-screen advertisement covers the game; its close button; the advertisement
    /// itself tapped (its button closes it and takes the player to what it shows; a rewarded video's only once
    /// the reward is earned); the banner tapped (it takes the player to what it shows, too).
    bool IsPageOpen() const;
    bool IsVideoPlaying() const;
    float VideoTimeLeft() const { return m_videoLeft; }
    void Close();
    void ClickAd();
    void ClickBanner();
    bool IsBannerShown() const;
    LocalAdPage* Page() const { return m_page; }
    /// The advertisement the full-screen page shows (or showed last).
    const HouseAd& Shown() const { return m_shown; }
    LocalAdBanner* Banner() const { return m_banner; }

    void SetClientSideCallbacks(bool enabled) override;
    std::string GetAdvertiserId() override;
    void ValidateIntegration() override;
    std::string PluginVersion() override { return PLUGIN_VERSION; }
    void Init(const std::string& appKey, AdUnit unit) override;
    void SetUserId(const std::string& userId) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    bool IsAdCoveringGame() override { return IsPageOpen(); }
    void LoadBanner(int width, int height, BannerPlace place, const std::string& placementName) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void OnApplicationPause(bool paused) override;
    void SetInterstitialCallbacks(InterstitialCallbacks callbacks) override;
    void SetRewardedVideoCallbacks(RewardedVideoCallbacks callbacks) override;
    void SetBannerCallbacks(BannerCallbacks callbacks) override;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Load
    {
        None,
        Loading,
        Loaded,
    };
    enum class Showing
    {
        None,
        Interstitial,
        RewardedVideo,
    };
    struct Timer
    {
        double due;
        std::function<void()> fire;
    };

    /// Runs fire after seconds of network time.
    void After(double seconds, std::function<void()> fire);
    /// Hands an answer to the main-thread queue; it is traced as it arrives.
    void Answer(const char* kind, const char* step, std::function<void()> deliver);
    bool Draw(double fill);
    const HouseAd& NextAd();
    bool Started(AdUnit unit) const { return m_started[static_cast<int>(unit)]; }

    void FinishInterstitialLoad();
    void OpenInterstitial();
    void LoadRewardedVideo();
    void FinishRewardedLoad();
    void OpenRewardedVideo();
    void PlayVideo(float dt);
    void FinishBannerLoad(int request, int width, int height, BannerPlace place);

    InterstitialCallbacks m_interstitial;
    RewardedVideoCallbacks m_rewarded;
    BannerCallbacks m_bannerCallbacks;
    bool m_started[3] = {false, false, false};
    Load m_interstitialLoad = Load::None;
    Load m_rewardedLoad = Load::None;
    Showing m_showing = Showing::None;
    /// Shown but not open yet; an interstitial takes over from a video still opening.
    bool m_interstitialOpening = false;
    bool m_videoOpening = false;
    float m_videoLeft = 0.0f;
    bool m_videoEnded = false;
    bool m_paused = false;
    int m_bannerRequest = 0;
    std::string m_advertiserId;
    std::vector<HouseAd> m_houseAds;
    std::size_t m_nextAd = 0;
    /// The advertisement on the full-screen page, and on the banner.
    HouseAd m_shown;
    HouseAd m_bannerAd;
    std::vector<Timer> m_timers;
    double m_clock = 0.0;
    std::mt19937 m_random;
    LocalAdPage* m_page = nullptr;
    LocalAdBanner* m_banner = nullptr;
};
