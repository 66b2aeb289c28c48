/*
 * Checks the facade through which the game asks for advertisements: a video runs the caller's
 * action once, failures close the waiting page, and an advertisement counts as under way until it
 * closes. The fixture puts an AdsHandle over the local network and replaces the closing of the
 * waiting page with a counter, which tests set back to zero after start-up. The last test adds the
 * configured banner component and follows its request through the facade to the network.
 */
#include "ads/AdsHandle.h"
#include "ads/ConfiguredBanner.h"
#include "ads/network/LocalAdBanner.h"
#include "tests/ads/AdsTestSupport.h"

#include <functional>
#include <optional>

namespace
{
/// The facade over a started mediation, its waiting page counted.
class AdsHandleTest : public AdsTest
{
protected:
    AdsHandleTest()
    {
        handle = engine::GameObject::Create("AdsHandle")->AddComponent<AdsHandle>();
        // Captures the fixture, so the count goes on for as long as the handle can call it,
        // start-up included.
        handle->m_closeWaiting = [this] { ++waitingClosed; };
    }
    /// The banner of the local network's configuration, wired as the game wires it.
    static void AddConfiguredBanner()
    {
        // The place is read from the configuration when the component asks for it, so Configure
        // has to run before that.
        engine::GameObject::Create("Banner")->AddComponent<ConfiguredBanner>()->m_place = [] {
            return LocalAdNetwork::Config().banner;
        };
    }
    AdsHandle* handle = nullptr;
    int waitingClosed = 0;
};
} // namespace

TEST_F(AdsHandleTest, AVideoPaysTheCallersActionOnceAndAFailedOrDroppedOneNever)
{
    Configure("fill-interstitial=0"); // no interstitial can stand in for a failed video
    StartAds(6.0);                    // past the start-up's three failed interstitial loads
    // The failed loads at start-up reach the handle too and may already have closed the waiting
    // page.
    waitingClosed = 0;
    int revived = 0;
    int other = 0;
    // Captures local counters by reference, so the request must be over before the test returns.
    handle->OnClickVideoAds(RewardType::Ruby, [&] { ++revived; });
    Seconds(1);
    handle->OnClickVideoAds(RewardType::Ruby, [&] { ++other; }); // while the first is open: dropped
    Seconds(5);
    Network().Close();
    // Nothing to show any more, not even an interstitial in its place: the next request fails.
    Configure("fill=0,latency=0");
    // The first video was loaded before the fill was switched off, so its close still pays; these
    // seconds give that time to arrive.
    Seconds(2);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(waitingClosed, 0) << "neither request failed";

    handle->OnClickVideoAds(RewardType::Ruby, [&] { ++revived; });
    Seconds(1);
    // The failed request leaves the count where the first video put it.
    EXPECT_EQ(revived, 1);
    EXPECT_GE(waitingClosed, 1) << "each failed load of the interstitial in its place reports the failure";
    EXPECT_TRUE(Logged("Ads reward fail"));
}

TEST_F(AdsHandleTest, AnAdvertisementIsUnderWayFromItsRequestOrItsOpenPageUntilItCloses)
{
    StartAds();
    // The last field holds the difference between the kinds: a rewarded request counts from the
    // moment it is made, an interstitial only once its page is open.
    const struct
    {
        const char* kind;
        std::function<void(AdsHandle&)> request;
        bool underWayAtOnce;
    } cases[] = {
        {"rewarded", [](AdsHandle& ads) { ads.OnClickVideoAds(RewardType::Ruby, nullptr); }, true},
        {"interstitial", [](AdsHandle& ads) { ads.OnClickIntertitialAds(); }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // On the second pass this also shows that the rewarded video left nothing marked as under
        // way.
        EXPECT_FALSE(AdsHandle::IsAdvertisementUnderWay());
        c.request(*handle);
        EXPECT_EQ(AdsHandle::IsAdvertisementUnderWay(), c.underWayAtOnce)
            << "a rewarded request is under way before the network answers";
        Seconds(1);
        ASSERT_TRUE(Network().IsPageOpen());
        EXPECT_TRUE(AdsHandle::IsAdvertisementUnderWay()) << "the network's page covers the game";
        Seconds(static_cast<float>(LocalAdNetwork::Config().video)); // a video closes only after its end
        Network().Close();
        Seconds(1);
        EXPECT_FALSE(AdsHandle::IsAdvertisementUnderWay());
    }
}

TEST_F(AdsHandleTest, AnInterstitialFailingAfterEveryRetryClosesTheWaitingPage)
{
    Configure("fill-interstitial=0,latency=0");
    StartAds();
    waitingClosed = 0;
    handle->OnClickIntertitialAds();
    // The last attempt comes 12 s after the request, four pauses of 3 s after the first, so 13 s
    // covers the whole chain.
    Seconds(13);
    EXPECT_GE(waitingClosed, 1);
    const int before = waitingClosed;
    Seconds(5);
    EXPECT_EQ(waitingClosed, before) << "nothing after the last retry";
}

TEST_F(AdsHandleTest, ItsHandlersJoinTheMediationsCurrentCallbacksUntilItIsDisabled)
{
    StartAds();
    Frames(1); // Start has run
    ASSERT_TRUE(helper->onIntertitialFailed);
    // Calls the mediation's callbacks directly, without an advertisement. Two failures and one
    // watched interstitial close the waiting page once each, which makes 3.
    helper->onIntertitialFailed();
    helper->onRewardVideoFailed();
    helper->onIntertitialWatched();
    EXPECT_EQ(waitingClosed, 3);
    // Disabling the handle must take its handlers out again, or the mediation would go on calling
    // a component that is switched off. Nothing else has joined, so the callbacks end up empty.
    handle->gameObject()->SetActive(false);
    EXPECT_FALSE(helper->onIntertitialFailed);
    EXPECT_FALSE(helper->onRewardVideoFailed);
    EXPECT_FALSE(helper->onIntertitialWatched);
}

TEST_F(AdsHandleTest, TheConfiguredBannerIsAskedForThroughTheFacadeOnceTheMediationIsUp)
{
    Configure("banner=top");
    AddConfiguredBanner();
    // The component exists before the mediation does, so it has to wait rather than ask once and
    // give up.
    Seconds(2);
    EXPECT_TRUE(Steps("banner").empty()) << "nothing before the mediation starts";
    helper->Initialize(KEY, nullptr);
    Seconds(3);
    ASSERT_TRUE(Network().IsBannerShown());
    EXPECT_EQ(Network().Banner()->Place(), BannerPlace::Top);
    EXPECT_EQ(Steps("banner"), (std::vector<std::string>{"init", "load", "loaded"}));
    EXPECT_EQ(CountEvent("bannerads_show"), 1);
    EXPECT_TRUE(Logged("[AdsIronSource] show banner"));
    Seconds(5);
    EXPECT_EQ(StepTimes("banner", "load").size(), 1u) << "asked once";

    // An empty setting means no banner, and when the setting is given twice the later one wins, so
    // top followed by none shows nothing.
    const struct
    {
        const char* ads;
        std::optional<BannerPlace> place;
    } cases[] = {{"banner=bottom", BannerPlace::Bottom}, {"", std::nullopt}, {"banner=top,banner=none", std::nullopt}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ads);
        // A banner left from the pass before would make the shown check true without a new
        // request.
        handle->OnClickBannerAdsHide();
        ClearRecords();
        Configure(c.ads);
        // A fresh component for each pass, because the earlier one has already made its single
        // request.
        AddConfiguredBanner();
        Seconds(2);
        EXPECT_EQ(Network().IsBannerShown(), c.place.has_value());
        if (c.place)
        {
            EXPECT_EQ(Network().Banner()->Place(), *c.place);
        }
        EXPECT_EQ(StepTimes("banner", "load").size(), c.place ? 1u : 0u);
    }
}
