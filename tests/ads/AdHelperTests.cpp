/*
 * Sends interstitial, rewarded video and banner requests through the ad mediation and checks what
 * comes back: callbacks counted in an Outcome, analytics events, counters and log lines. The first
 * groups run against the local network, configured before start-up, and let time pass between the
 * request, the open page and its close. The scripted group puts hand-driven providers in its
 * place, so a test raises the notifications itself, in orders one network cannot produce. Timed
 * checks note the moment of the request and compare later times with it.
 */
#include "ads/AdsHandle.h"
#include "ads/AdsIronSource.h"
#include "ads/network/LocalAdBanner.h"
#include "tests/ads/AdsTestSupport.h"

#include <gmock/gmock.h>

using Nuvari::Utils::AdHelper;
using Nuvari::Utils::AdsBannerPosition;
using Nuvari::Utils::AdsProvider;
using Nuvari::Utils::ClickShowAdsType;
using testing::ElementsAre;

namespace
{
/// The game's side of one request: how often each callback ran.
struct Outcome
{
    int watched = 0;
    int failed = 0;
    AdHelper::Callback Watched()
    {
        // The callback keeps the address of this Outcome, so the Outcome must outlive the request
        // and stay where it is; a copy would leave the callback counting in the original.
        return [this] { ++watched; };
    }
    AdHelper::Callback Failed()
    {
        return [this] { ++failed; };
    }
};

/// A provider the test drives by hand: its readiness is set, its show calls counted, its notifications raised.
class ScriptedProvider : public AdsProvider
{
public:
    explicit ScriptedProvider(std::string name) : m_name(std::move(name)) {}
    std::string Name() const override { return m_name; }
    engine::Coroutine Initialize(std::string, UserPropertiesTracker*) override
    {
        // Reports itself initialized without waiting for anything, so a test needs no start-up
        // time for a network.
        Raise(OnInitialized);
        co_return;
    }
    void OnApplicationPaused(bool) override {}
    void OnEnabled() override {}
    // Showing only counts. No page opens and no notification follows, so a request stays where it
    // is until the test raises the next step.
    void ShowInterstitial() override { ++interstitialShows; }
    void ShowRewardVideo() override { ++videoShows; }
    void ShowbannerAds(const Nuvari::Utils::AdsBannerSize&, AdsBannerPosition) override {}
    void ShowBannerAdsPlacement(const Nuvari::Utils::AdsBannerSize&, AdsBannerPosition, const std::string&) override {}
    void HideBannerAds() override {}
    void DestroyBannerAds() override {}
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsRewardVideoReady() const override { return true; }
    bool IsBannerReady() const override { return true; }
    bool IsRewardVideoAvailable() const override { return false; }
    bool IsAdCoveringGame() const override { return covering; }

    // Cleared by a test that wants a failed video to find no interstitial to take its place.
    bool interstitialReady = true;
    bool covering = false;
    int interstitialShows = 0;
    int videoShows = 0;

private:
    std::string m_name;
};

// One playback records this event twice, so the lists below name it twice and the counter goes up
// by 2.
const std::string VIDEO_SHOW = "videoads_show{reward=Ruby,ClickType=RewardAds}";
const std::string VIDEO_FINISH = "videoads_finish{reward=Ruby,ClickType=RewardAds}";
} // namespace

// Interstitials over the local network: shown at once, shown by a retry, never shown.

TEST_F(AdsTest, AnInterstitialShownOnTheFirstTryCallsSuccessOnceItCloses)
{
    StartAds();
    Outcome game;
    helper->ShowInterstitial(game.Watched(), game.Failed(), ClickShowAdsType::IntertitialAds);
    Seconds(0.5);
    ASSERT_TRUE(Network().IsPageOpen());
    Network().Close();
    Seconds(15); // past every retry the request could have scheduled
    EXPECT_EQ(game.watched, 1);
    EXPECT_EQ(game.failed, 0);
    // The closing fullads_request_finish belongs to the next advertisement: after the close the
    // adapter gets another interstitial ready, as the end of the log shows, and that success is
    // reported too.
    EXPECT_THAT(Events(), ElementsAre("fullads_enter", "fullads_click", "fullads_request", "fullads_user_all_show",
                                      "fullads_show{ClickType=Intertitial}", "fullads_finish{ClickType=Intertitial}",
                                      "fullads_request_finish"));
    EXPECT_THAT(LogLines(), ElementsAre("Ads - Trigger interstitial", "Ads - IronSource interstitial opened",
                                        "Ads - IronSource interstitial shown", "Ads - OnInterstitialShowSuccess",
                                        "Ads - IronSource interstitial closed", "Ads - OnInterstitialClosed",
                                        "Ads - IronSource interstitial ready", "Ads - OnInterstitialRequestSuccess"));
    EXPECT_EQ(Counter("fullads_click"), 1);
    EXPECT_EQ(Counter("fullads_show"), 1);
    EXPECT_EQ(Counter("fullads_finish"), 1);
}

TEST_F(AdsTest, AnInterstitialStillLoadingIsShownByTheRetryThatFindsItLoaded)
{
    Configure("latency=4");
    // Initialized directly, so that the request below can be made while the first load is still
    // running.
    helper->Initialize(KEY, nullptr);
    Seconds(1.5); // the start-up load is under way until 5 s
    // Asked at 1.5 s, the request is retried at 4.5 s, before the load ends at 5 s, and again at
    // 7.5 s, when the interstitial is there.
    const double asked = Now();
    Outcome game;
    helper->ShowInterstitial(game.Watched(), game.Failed(), ClickShowAdsType::IntertitialAds);
    Seconds(8);
    const std::vector<double> shown = EventTimes("fullads_show{ClickType=Intertitial}");
    ASSERT_EQ(shown.size(), 1u);
    // The retries at 3 s find the load still going; the one at 6 s shows it.
    EXPECT_NEAR(shown[0] - asked, 6.0, 2 * STEP);
    // A load still under way is no failure, so neither the event nor the failed callback may
    // appear while the request waits.
    EXPECT_EQ(CountEvent("fullads_fail_load"), 0);
    EXPECT_EQ(game.failed, 0);
}

TEST_F(AdsTest, AnInterstitialNeverFilledIsAskedForFiveTimesThreeSecondsApartThenFails)
{
    Configure("fill-interstitial=0,latency=0");
    StartAds();
    const double asked = Now();
    Outcome game;
    helper->ShowInterstitial(game.Watched(), game.Failed(), ClickShowAdsType::IntertitialAds);
    Seconds(20);
    // Each attempt finds nothing loaded and starts a load, which the adapter tries three times.
    std::vector<double> attempts;
    // Loads less than a second after the start of a group are the adapter's own tries and count as
    // one attempt; the mediation's next attempt is 3 s away, so it opens a new group.
    for (double at : StepTimes("interstitial", "load"))
        if (attempts.empty() || at - attempts.back() > 1.0) attempts.push_back(at);
    ASSERT_EQ(attempts.size(), 5u);
    // The attempts are expected at 0, 3, 6, 9 and 12 s after the request.
    for (std::size_t i = 0; i < attempts.size(); ++i) EXPECT_NEAR(attempts[i] - asked, 3.0 * i, 2 * STEP) << i;
    // Five attempts with three adapter tries in each make 15 loads.
    EXPECT_EQ(StepTimes("interstitial", "load").size(), 15u);
    // The last attempt reports the request failed at once (besides the adapter's failed loads).
    int atTheEnd = 0;
    // The fifth attempt comes after four pauses of 3 s, hence 12.0. The window of half a step on
    // either side keeps out failures reported in neighbouring steps.
    for (double at : EventTimes("fullads_fail_load")) atTheEnd += std::abs(at - asked - 12.0) < STEP / 2 ? 1 : 0;
    EXPECT_EQ(atTheEnd, 1);
    // Only a lower bound, because failed loads report to the caller as well as the end of the
    // request.
    EXPECT_GE(game.failed, 1);
    EXPECT_EQ(game.watched, 0);
    EXPECT_EQ(CountEvent("fullads_show{ClickType=Intertitial}"), 0);
    EXPECT_TRUE(Logged("Ads - IronSource interstitial not loaded, code: 509, description : No fill"));
    EXPECT_TRUE(Logged("Ads - Opening interstitial completely failed"));
}

// Rewarded videos over the local network.

TEST_F(AdsTest, ARewardedVideoWatchedToItsEndPaysOnceWhenClosed)
{
    StartAds();
    Outcome game;
    helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
    Seconds(1);
    ASSERT_TRUE(Network().IsVideoPlaying());
    EXPECT_EQ(game.watched, 0) << "nothing is paid while the video plays";
    // Now 5.5 s after the request: the video has ended, but its page stays open until it is
    // closed.
    Seconds(4.5);
    EXPECT_FALSE(Network().IsVideoPlaying());
    EXPECT_EQ(game.watched, 0) << "the reward comes with the close";
    Network().Close();
    Seconds(6);
    EXPECT_EQ(game.watched, 1);
    EXPECT_EQ(game.failed, 0);
    EXPECT_FALSE(helper->LoadingRewardVideo());
    EXPECT_THAT(Events(), ElementsAre("videoads_enter", "videoads_click{reward=Ruby}", VIDEO_SHOW, VIDEO_SHOW,
                                      "videoads_end", VIDEO_FINISH));
    // The rewarded notice is logged before the close, yet the callback ran only after it, so the
    // notice alone does not pay. Availability goes to False before the opening and back to True
    // after the close.
    EXPECT_THAT(LogLines(),
                ElementsAre("Ads - Opening rewarded video from IronSource",
                            "Ads - IronSource rewarded video ready = False", "Ads - OnRewardedVideoAvailabilityChanged",
                            "Ads - IronSource rewarded video opened", "Ads - OnRewardVideoOpened",
                            "Ads - IronSource rewarded video started", "Ads - OnRewardedVideoAdStarted",
                            "Ads - IronSource rewarded video ended", "Ads - OnRewardedVideoAdEnded",
                            "Ads - IronSource rewarded video rewarded: amount = 1 name = Reward",
                            "Ads - on reward video watched IronSource", "Ads - IronSource rewarded video closed",
                            "Ads - OnRewardVideoClosed", "Ads - IronSource rewarded video ready = True",
                            "Ads - OnRewardedVideoAvailabilityChanged"));
    EXPECT_EQ(Counter("videoads_click"), 1);
    EXPECT_EQ(Counter("videoads_show"), 2);
    EXPECT_EQ(Counter("videoads_finish"), 1);
}

TEST_F(AdsTest, TheLocalNetworksRewardedVideoCannotBeClosedBeforeItsCountdownEnds)
{
    StartAds();
    Outcome game;
    helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
    Seconds(2);
    Network().Close();
    Seconds(1);
    EXPECT_TRUE(Network().IsVideoPlaying()) << "the close is refused while the video plays";
    // A refused close must not reach the mediation either, or the reward would be paid in the
    // middle of the video.
    EXPECT_EQ(StepTimes("rewarded", "closed").size(), 0u);
    EXPECT_EQ(game.watched + game.failed, 0);
    // 2 + 1 + 2.5 s puts the second close at 5.5 s, after the end of the video.
    Seconds(2.5);
    Network().Close();
    Seconds(1);
    EXPECT_FALSE(Network().IsPageOpen());
    EXPECT_EQ(game.watched, 1);
    EXPECT_EQ(game.failed, 0);
}

TEST_F(AdsTest, AVideoClosedWithoutTheRewardedNoticePaysOnceOnTheCloseAndSendsNoFinish)
{
    // The network leaves out its rewarded notice, so the close is the only thing the mediation can
    // pay on.
    Configure("rewarded-notice=0");
    StartAds();
    Outcome game;
    helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
    Seconds(5.5);
    Network().Close();
    // Long enough for late handling of the close to show up as a second payment or as a failure.
    Seconds(6);
    EXPECT_EQ(game.watched, 1);
    EXPECT_EQ(game.failed, 0);
    EXPECT_FALSE(helper->LoadingRewardVideo());
    EXPECT_EQ(StepTimes("rewarded", "rewarded").size(), 0u) << "the network told only the close";
    EXPECT_THAT(Events(),
                ElementsAre("videoads_enter", "videoads_click{reward=Ruby}", VIDEO_SHOW, VIDEO_SHOW, "videoads_end"));
    // videoads_finish depends on the rewarded notice, not on the payment, so a paid video can go
    // without it.
    EXPECT_EQ(Counter("videoads_finish"), 0);
    // The next request plays again.
    helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
    // A request left marked as loading would make the mediation drop this one, and no video would
    // play.
    Seconds(0.5);
    EXPECT_TRUE(Network().IsVideoPlaying());
}

TEST_F(AdsTest, ARewardedVideoThatDoesNotOpenInThreeSecondsIsReplacedByAnInterstitialThatPays)
{
    // The video opens 5 s after it is asked for, later than the 3 s the mediation waits. The
    // interstitial is not held back by this setting.
    Configure("open=5");
    StartAds();
    Outcome game;
    const double asked = Now();
    helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
    Seconds(3.5);
    EXPECT_TRUE(Logged("Ads - Loading rewarded video time out True isOpen True callback True"));
    const std::vector<double> timeOut = EventTimes("fullads_request_fail{Error=Time out}");
    ASSERT_EQ(timeOut.size(), 1u);
    EXPECT_NEAR(timeOut[0] - asked, 3.0, 2 * STEP);
    Seconds(7); // the video's own late opening finds the interstitial on the screen and gives up
    // At 10.5 s the page is still the interstitial that opened after the time-out at 3 s. The
    // video's opening fell due at about 5 s and found the screen taken.
    ASSERT_TRUE(Network().IsPageOpen());
    EXPECT_FALSE(Network().IsVideoPlaying());
    EXPECT_EQ(game.watched, 0);
    Network().Close();
    Seconds(1.5);
    EXPECT_EQ(game.watched, 1);
    EXPECT_EQ(game.failed, 0);
    // There is no videoads_show, as the video did not open. The click type NoRewardCallIntertitial
    // marks an interstitial that pays in a video's place.
    EXPECT_THAT(Events(),
                ElementsAre("videoads_enter", "videoads_click{reward=Ruby}", "fullads_request_fail{Error=Time out}",
                            "videoads_fail_load", "fullads_enter", "fullads_click", "fullads_request",
                            "fullads_user_all_show", "fullads_show{ClickType=NoRewardCallIntertitial}",
                            "fullads_finish{ClickType=NoRewardCallIntertitial}", "fullads_request_finish"));
}

TEST_F(AdsTest, AVideoOpeningAfterItsSubstituteClosedPaysNothingASecondTime)
{
    Configure("open=5");
    StartAds();
    Outcome game;
    helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
    Seconds(3.5);
    ASSERT_TRUE(Network().IsPageOpen()) << "the substitute interstitial";
    // Closing at 3.5 s pays the reward and frees the screen before the video's opening falls due
    // at about 5 s.
    Network().Close();
    Seconds(2); // the video opens late, on a free screen
    ASSERT_TRUE(Network().IsVideoPlaying());
    Seconds(5);
    // The late video has run to its end by now, so this close is accepted and would pay again if
    // the request were still waiting for its reward.
    Network().Close();
    Seconds(1);
    EXPECT_EQ(game.watched, 1);
    EXPECT_EQ(game.failed, 0);
}

TEST_F(AdsTest, ASecondRewardedRequestWhileOneIsOpenIsDroppedWithoutACallback)
{
    StartAds();
    Outcome first;
    Outcome second;
    helper->ShowRewardVideo(RewardType::Ruby, first.Watched(), first.Failed());
    Seconds(1);
    // Asks for another reward than the first request, so that the event sent at the end tells
    // which of the two was paid.
    helper->ShowRewardVideo(RewardType::Energy, second.Watched(), second.Failed());
    Seconds(5);
    Network().Close();
    Seconds(20);
    EXPECT_EQ(first.watched, 1);
    EXPECT_EQ(second.watched + second.failed, 0);
    // The enter event is recorded even for the dropped request, the click event only for the one
    // that goes ahead.
    EXPECT_EQ(CountEvent("videoads_enter"), 2);
    EXPECT_EQ(CountEvent("videoads_click{reward=Ruby}"), 1);
    EXPECT_EQ(CountEvent(VIDEO_FINISH), 1) << "the reward of the first request, not the second's";
}

// Mediation paths a single network cannot take, with providers driven by hand.

class ScriptedAdsTest : public AdsTest
{
protected:
    // Starts the mediation with scripted providers made in the order of the names. The name
    // Missing gets no provider and no entry in the list, so positions can differ: after A,
    // Missing, B, providers[1] is B.
    void StartWith(std::vector<std::string> names)
    {
        helper->adsProviders = names;
        AdHelper::SetProviderFactory([this](const std::string& name) -> std::unique_ptr<AdsProvider> {
            if (name == "Missing") return nullptr;
            auto provider = std::make_unique<ScriptedProvider>(name);
            // The raw pointer is taken before ownership leaves with the return value; it is good
            // only as long as the helper keeps its providers.
            providers.push_back(provider.get());
            return provider;
        });
        // The factory has to be set first, because the providers are made during initialization.
        helper->Initialize(KEY, nullptr);
        Frames(1);
    }
    std::vector<ScriptedProvider*> providers;
};

TEST_F(ScriptedAdsTest, AVideoOpenedAndClosedWithoutTheRewardedNotificationPaysOnceAndSendsNoFinish)
{
    StartWith({"A"});
    // Both passes use the same helper, so the second also shows that the first left no request
    // open and no payment pending.
    for (const bool ended : {true, false})
    {
        SCOPED_TRACE(ended ? "closed after its end" : "closed before its end, by a network that lets it");
        ClearRecords();
        Outcome game;
        helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
        providers[0]->OnRewardVideoOpened();
        if (ended) providers[0]->OnRewardedVideoAdEnded();
        providers[0]->OnRewardVideoClosed();
        providers[0]->OnRewardedVideoAdRewarded(); // late: the close has paid already
        Seconds(5);
        EXPECT_EQ(game.watched, 1);
        EXPECT_EQ(game.failed, 0);
        // The late rewarded notice sends no finish event either: once the close has paid, the
        // request is over.
        EXPECT_EQ(CountEvent(VIDEO_FINISH), 0);
        EXPECT_FALSE(helper->LoadingRewardVideo());
    }
}

TEST_F(ScriptedAdsTest, AVideoFailingOnEveryProviderTriesTheNextThenWaitsTenSecondsWithoutAnInterstitial)
{
    StartWith({"A", "Missing", "B"});
    EXPECT_TRUE(Logged("Ads - Ads provider Missing won't be used"));
    ASSERT_EQ(providers.size(), 2u);
    // With no interstitial ready there is no substitute, which leaves waiting and asking again as
    // the only way on.
    for (ScriptedProvider* provider : providers) provider->interstitialReady = false;
    Outcome game;
    helper->ShowRewardVideo(RewardType::Continue, game.Watched(), game.Failed());
    EXPECT_EQ(providers[0]->videoShows, 1);
    // A's failure moves the request to B at once; no time passes between the two.
    providers[0]->OnRewardedVideoAdShowFailed();
    EXPECT_TRUE(Logged("Ads - Try to open rewarded video from B"));
    EXPECT_EQ(providers[1]->videoShows, 1);
    providers[1]->OnRewardedVideoAdShowFailed();
    EXPECT_FALSE(helper->LoadingRewardVideo());
    // The request reports one failed load, not one for each provider that failed.
    EXPECT_EQ(CountEvent("videoads_fail_load"), 1);
    // 9.9 s is just short of the ten-second wait and the 0.2 s below just past it, so the two
    // checks enclose the moment of the new attempt.
    Seconds(9.9);
    EXPECT_EQ(providers[0]->videoShows, 1);
    Seconds(0.2);
    EXPECT_TRUE(Logged("Ads - Loading rewarded video time out 20 "));
    EXPECT_EQ(providers[0]->videoShows, 2) << "asked again from the first provider";
    EXPECT_EQ(providers[0]->interstitialShows + providers[1]->interstitialShows, 0);
    // The request is still alive, so the caller has heard neither success nor failure.
    EXPECT_EQ(game.watched + game.failed, 0);
    // Asking again goes through the click event a second time, so this counts rounds of the
    // request rather than presses by the player.
    EXPECT_EQ(CountEvent("videoads_click{reward=Continue}"), 2);
}

TEST_F(ScriptedAdsTest, AFailedInterstitialWalksToTheNextProviderAndReportsTheFailureOnce)
{
    StartWith({"A", "B"});
    Outcome game;
    helper->ShowInterstitial(game.Watched(), game.Failed(), ClickShowAdsType::IntertitialAds);
    providers[0]->OnInterstitialRequestFailed();
    EXPECT_EQ(providers[1]->interstitialShows, 1);
    EXPECT_TRUE(Logged("Ads - Try to open interstitial from B"));
    // The caller is told at the first provider's failure, while B is still being asked. No time
    // passes in this test, so the timed retries play no part in the count.
    EXPECT_EQ(game.failed, 1);
    providers[1]->OnInterstitialRequestFailed();
    EXPECT_TRUE(Logged("Ads - Opening interstitial completely failed"));
    // Past the end of the list: nothing is read there.
    providers[1]->OnInterstitialRequestFailed();
    // One show for A and one for B: the extra failure after the end of the list asks nobody.
    EXPECT_EQ(providers[0]->interstitialShows + providers[1]->interstitialShows, 2);
}

TEST_F(ScriptedAdsTest, WithoutProvidersRequestsLogAndCallNothingBack)
{
    // Two ways to end up without providers: a factory that returns null for the name, and an empty
    // function, which means no factory is set.
    const struct
    {
        const char* name;
        AdHelper::ProviderFactory factory;
    } cases[] = {
        {"a factory without an adapter for the name", [](const std::string&) { return nullptr; }},
        {"no network picked: the mediation names none itself", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearRecords();
        // Initialize does nothing on a helper that is already initialized, so the flag is reset to
        // let the second case build its providers anew.
        helper->initialized = false;
        AdHelper::SetProviderFactory(c.factory);
        helper->Initialize(KEY, nullptr);
        EXPECT_TRUE(helper->adsProvidersMap.empty());
        Outcome game;
        Outcome interstitial;
        helper->ShowRewardVideo(RewardType::Ruby, game.Watched(), game.Failed());
        helper->ShowInterstitial(interstitial.Watched(), interstitial.Failed(), ClickShowAdsType::IntertitialAds);
        EXPECT_TRUE(Logged("Ads - There is no rewarded video provider"));
        EXPECT_TRUE(Logged("Ads - There is no interstitial provider"));
        EXPECT_FALSE(helper->RewardVideoAvailable());
        EXPECT_FALSE(helper->IsAdCoveringGame());
        Seconds(13); // past the retry chain's last round at 12 s
        EXPECT_EQ(CountEvent("fullads_fail_load"), 1) << "the chain still reports its end";
        // The end of the chain is an event only; with no provider to raise a notification, neither
        // callback runs.
        EXPECT_EQ(game.watched + game.failed, 0);
        EXPECT_EQ(interstitial.watched + interstitial.failed, 0);
    }
}

TEST_F(ScriptedAdsTest, AnAdCoversTheGameWhileAnyProviderSaysSo)
{
    StartWith({"A", "B"});
    EXPECT_FALSE(helper->IsAdCoveringGame());
    EXPECT_FALSE(AdsHandle::IsAdvertisementUnderWay());
    // The second provider is used on purpose: an answer that looked only at the first would still
    // be false here.
    providers[1]->covering = true;
    EXPECT_TRUE(helper->IsAdCoveringGame()) << "the second provider's page counts as much as the first's";
    EXPECT_TRUE(AdsHandle::IsAdvertisementUnderWay());
    providers[1]->covering = false;
    EXPECT_FALSE(AdsHandle::IsAdvertisementUnderWay());
}

// Banners and start-up.

TEST_F(AdsTest, BannersShowAtTheTopOrBottomAtTheMediationsSizeAndHide)
{
    StartAds();
    struct Case
    {
        AdsBannerPosition position;
        BannerPlace place;
    };
    for (const Case& c :
         {Case{AdsBannerPosition::TOP, BannerPlace::Top}, Case{AdsBannerPosition::BOTTOM, BannerPlace::Bottom}})
    {
        Outcome game;
        helper->ShowBannerAds(RewardType::Ruby, c.position, game.Watched(), game.Failed());
        Seconds(0.5);
        // The banner needs between 0.5 and 1.5 s to load, and the two checks stand on either side
        // of that.
        EXPECT_FALSE(Network().IsBannerShown()) << "still loading";
        Seconds(1);
        ASSERT_TRUE(Network().IsBannerShown());
        EXPECT_EQ(Network().Banner()->Place(), c.place);
        EXPECT_EQ(Network().Banner()->Size().x, 350.0f);
        EXPECT_EQ(Network().Banner()->Size().y, 100.0f);
        // Hidden before the next pass, or the still loading check would see the old banner.
        helper->HideBannerAds();
        EXPECT_FALSE(Network().IsBannerShown());
    }
    // Passes no callbacks: a banner request must work without them.
    helper->ShowBannerAdsPlacement(RewardType::Ruby, AdsBannerPosition::BOTTOM, "Show banner test", nullptr, nullptr);
    Seconds(1.5);
    Network().ClickBanner();
    Seconds(0.5);
    // Two shows from the loop and one by placement make three; hiding adds none.
    EXPECT_EQ(CountEvent("bannerads_show"), 3);
    EXPECT_EQ(CountEvent("bannerads_click"), 1);
    EXPECT_EQ(Counter("bannerads_show"), 3);
    EXPECT_EQ(Counter("bannerads_click"), 1);
    EXPECT_TRUE(Logged("Ads - IronSource banner click"));
    EXPECT_TRUE(Logged("[AdsIronSource] show banner"));
}

TEST_F(AdsTest, InitializeTwiceMakesTheProvidersOnceAndNeverLogsTheKey)
{
    helper->Initialize(KEY, nullptr);
    helper->Initialize(KEY, nullptr);
    Seconds(4);
    EXPECT_EQ(helper->adsProvidersMap.size(), 1u);
    EXPECT_EQ(helper->RewardVideoProviderCount(), 1);
    EXPECT_TRUE(helper->IsAdsProviderInitialized("IronSource"));
    EXPECT_FALSE(helper->IsAdsProviderInitialized("Other"));
    EXPECT_TRUE(helper->RewardVideoAvailable());
    int starts = 0;
    // Compares the whole line, so anything printed after the colon, such as the key, would make
    // the count 0.
    for (const std::string& line : LogLines()) starts += line == "Ads - Initializing IronSource:" ? 1 : 0;
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(AnyLogContains(KEY));

    engine::GameObject* second = engine::GameObject::Create("SecondAdHelper");
    // Held weakly because the component destroys itself within the next frame; a plain pointer
    // could not be tested afterwards.
    engine::WeakRef<AdHelper> late(second->AddComponent<AdHelper>());
    Frames(1);
    EXPECT_EQ(AdHelper::Instance(), helper) << "the first one stays registered";
    EXPECT_FALSE(late.Get()) << "a later one removes itself";
}

TEST(AdsVocabulary, AnalyticsTextsAndEmptyTextOutsideTheEnumeration)
{
    using Nuvari::Utils::ClickShowAdsTypeText;
    using Nuvari::Utils::RewardTypeText;
    EXPECT_EQ(RewardTypeText(RewardType::Ruby), "Ruby");
    EXPECT_EQ(RewardTypeText(RewardType::MultiplyRewards), "MultiplyRewards");
    EXPECT_EQ(RewardTypeText(RewardType::Custom), "Custom");
    // The cast makes a value with no enumerator, for which the text is empty.
    EXPECT_EQ(RewardTypeText(static_cast<RewardType>(5)), "");
    // This spelling goes into the event texts, as in fullads_show{ClickType=Intertitial}, so
    // changing it changes what analytics receives.
    EXPECT_EQ(ClickShowAdsTypeText(ClickShowAdsType::IntertitialAds), "Intertitial");
    EXPECT_EQ(ClickShowAdsTypeText(ClickShowAdsType::RewardVideoAds), "RewardAds");
    EXPECT_EQ(ClickShowAdsTypeText(ClickShowAdsType::NoRewardCallIntertitial), "NoRewardCallIntertitial");
    EXPECT_EQ(ClickShowAdsTypeText(static_cast<ClickShowAdsType>(-1)), "");
    EXPECT_EQ(Nuvari::Utils::AdsBannerSize::SMART().Description(), "SMART");
    // A size given in numbers is described as CUSTOM, whatever the numbers are.
    EXPECT_EQ(Nuvari::Utils::AdsBannerSize(350, 100).Description(), "CUSTOM");
}
