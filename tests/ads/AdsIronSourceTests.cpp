/*
 * Tests the ad adapter alone, without the mediation above it. Start builds it over a local
 * network, hooks counters to its notifications and runs its start-up as a coroutine on an owner
 * component; the tests then move time forward and compare the network's recorded steps, the
 * counters and the adapter's own flags. Times are measured from the moment start-up began.
 */
#include "ads/AdsIronSource.h"
#include "tests/ads/AdsTestSupport.h"

#include <gmock/gmock.h>
#include <stdexcept>

using Nuvari::Utils::AdsIronSource;
using testing::ElementsAre;

namespace
{
/// Owns the adapter's start-up routine, as the mediation would.
class RoutineOwner : public engine::Component
{
};

/// A network whose start-up fails.
class BrokenNetwork : public LocalAdNetwork
{
public:
    // Throws in the middle of the adapter's start-up, which reads the advertiser id before the
    // network is initialised.
    std::string GetAdvertiserId() override { throw std::runtime_error("no advertiser id"); }
};

class AdapterTest : public AdsTest
{
protected:
    /// An adapter over the network with these switches, its notifications counted.
    AdsIronSource& Start(AdsIronSource::StartSettings settings, LocalAdNetwork* network = nullptr)
    {
        // Without a network of its own a test gets the shared instance. The notifications are
        // hooked up before the coroutine starts, because start-up can report within StartCoroutine
        // itself; hooked later, that report would be lost.
        adapter = std::make_unique<AdsIronSource>(network ? *network : *LocalAdNetwork::Instance(), settings);
        adapter->OnInitialized = [this] { ++initialized; };
        adapter->OnInterstitialRequestFailed = [this] { ++loadFailures; };
        adapter->OnInterstitialRequestSuccess = [this] { ++loaded; };
        adapter->OnInterstitialShowSuccess = [this] { ++shown; };
        adapter->OnRewardedVideoAdShowFailed = [this] { ++videoShowFailures; };
        owner = engine::GameObject::Create("Owner")->AddComponent<RoutineOwner>();
        started = Now();
        owner->StartCoroutine(adapter->Initialize(KEY, nullptr));
        return *adapter;
    }

    std::unique_ptr<AdsIronSource> adapter;
    RoutineOwner* owner = nullptr;
    double started = 0.0;
    int initialized = 0;
    int loadFailures = 0;
    int loaded = 0;
    int shown = 0;
    int videoShowFailures = 0;
};
} // namespace

TEST_F(AdapterTest, StartUpStartsTheKindsInOrderAndTheDelayedRewardedKindTwoSecondsLater)
{
    struct Case
    {
        bool rewardActive;
        bool bannerActive;
        double rewardedStart;
    };
    for (const Case& c : {Case{true, true, 2.0}, Case{false, false, 0.0}})
    {
        SCOPED_TRACE(c.rewardActive);
        ClearRecords();
        // Each case gets a fresh network, destroyed at its end, so that no ad kind is already
        // started when the next case begins.
        LocalAdNetwork* network = engine::GameObject::Create("Network")->AddComponent<LocalAdNetwork>();
        AdsIronSource& ads =
            Start({.is_banner_active = c.bannerActive, .is_intertitial_reward_active = c.rewardActive}, network);
        // Checked before any time passes: the adapter reports initialised at once, while the
        // rewarded kind may still be 2 s away.
        EXPECT_EQ(initialized, 1);
        EXPECT_TRUE(ads.initialized);
        Seconds(3);
        const std::vector<double> rewarded = StepTimes("rewarded", "init");
        ASSERT_EQ(rewarded.size(), 1u);
        EXPECT_NEAR(rewarded[0] - started, c.rewardedStart, STEP / 2);
        EXPECT_EQ(StepTimes("banner", "init").size(), c.bannerActive ? 1u : 0u);
        // One second after start-up the adapter loads an interstitial without showing it.
        const std::vector<double> loads = StepTimes("interstitial", "load");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_NEAR(loads[0] - started, 1.0, STEP / 2);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(shown, 0);
        const std::vector<std::string> lines = LogLines("Ads ");
        // Guards the fixed indexes below: reading lines[5] or earlier from a shorter list would be
        // undefined.
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], "Ads - Initializing IronSource:");
        // rfind from position 0 tests the beginning only, since the rest of the id is not fixed.
        EXPECT_EQ(lines[1].rfind("Ads - IronSource Advertiser Id : local-", 0), 0u) << lines[1];
        EXPECT_EQ(lines[2], "Ads - IronSource validateIntegration");
        EXPECT_EQ(lines[3], "Ads - IronSource: LocalAdNetwork 1.0");
        EXPECT_EQ(lines[4], "Ads - IronSource Init");
        EXPECT_EQ(Logged("Ads init notthing"), c.rewardActive);
        EXPECT_FALSE(AnyLogContains(KEY));
        engine::Destroy(network->gameObject());
        // The counters belong to the fixture and would otherwise carry over into the next case.
        initialized = loaded = shown = 0;
    }
}

TEST_F(AdapterTest, AStartUpThatFailsStillReportsInitialisedButLeavesTheProviderUnready)
{
    auto* network = engine::GameObject::Create("Network")->AddComponent<BrokenNetwork>();
    AdsIronSource& ads = Start({}, network);
    // The report goes out even after the exception, so whoever waits for start-up is not held up.
    // The initialized flag is what tells success from failure, and both ready checks follow it.
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(ads.initialized);
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.IsRewardVideoReady());
}

TEST_F(AdapterTest, ThreeFailedLoadsStopLoadingUntilTheNextRequest)
{
    Configure("fill-interstitial=0,latency=0.5");
    AdsIronSource& ads = Start({});
    Seconds(10);
    // The first load starts at 1 s and each fails after 0.5 s, so three tries are over long before
    // 10 s, and the rest of the wait shows that no fourth follows.
    EXPECT_EQ(StepTimes("interstitial", "load").size(), 3u);
    EXPECT_EQ(loadFailures, AdsIronSource::MAX_INTERSTITIAL_ATTEMPTS);
    EXPECT_FALSE(ads.requestingInterstitial);
    EXPECT_FALSE(ads.showingInterstitial);
    EXPECT_EQ(ads.nInterstitialAttempts, 3);
    EXPECT_THAT(LogLines("Ads - IronSource interstitial"),
                ElementsAre("Ads - IronSource interstitial not loaded, code: 509, description : No fill",
                            "Ads - IronSource interstitial not loaded, code: 509, description : No fill",
                            "Ads - IronSource interstitial not loaded, code: 509, description : No fill"));
    // A new request starts the attempts afresh: three more loads, six in all. Without that reset
    // the adapter would stay at its limit and never load again.
    ads.ShowInterstitial();
    EXPECT_TRUE(ads.showingInterstitial);
    Seconds(5);
    EXPECT_EQ(StepTimes("interstitial", "load").size(), 6u);
}

TEST_F(AdapterTest, AShowWhileALoadIsPendingDoesNothing)
{
    Configure("latency=2");
    AdsIronSource& ads = Start({});
    Seconds(1.5); // the start-up load is under way
    ASSERT_TRUE(ads.requestingInterstitial);
    // The load runs from 1 s to 3 s. A show at 1.5 s neither starts a second load nor is
    // remembered: at 3.5 s the interstitial is loaded but not shown, and it takes another call to
    // show it.
    ads.ShowInterstitial();
    Seconds(2);
    EXPECT_EQ(StepTimes("interstitial", "load").size(), 1u);
    EXPECT_TRUE(StepTimes("interstitial", "show").empty());
    EXPECT_EQ(loaded, 1);
    ads.ShowInterstitial();
    Seconds(0.5);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Network().IsPageOpen());
}

TEST_F(AdapterTest, AVideoShowWithoutAVideoFailsAtOnce)
{
    AdsIronSource& ads = Start({});
    Seconds(1); // the rewarded kind starts at 2 s: nothing is available yet
    ads.ShowRewardVideo();
    EXPECT_EQ(videoShowFailures, 1);
    EXPECT_TRUE(StepTimes("rewarded", "show").empty()) << "the SDK is not even asked";
    // Brings the time to 3.5 s, past the rewarded kind's start at 2 s, so the same call now plays
    // a video and adds no failure.
    Seconds(2.5);
    ASSERT_TRUE(ads.IsRewardVideoAvailable());
    ads.ShowRewardVideo();
    Seconds(0.5);
    EXPECT_EQ(videoShowFailures, 1);
    EXPECT_TRUE(Network().IsVideoPlaying());
    // The adapter does not answer this question but throws, so callers must not use it as a plain
    // check. The cast discards the unused result.
    EXPECT_THROW((void)ads.IsBannerReady(), std::logic_error);
}
