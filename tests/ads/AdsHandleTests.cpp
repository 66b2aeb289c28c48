#include "ads/AdsConsole.h"
#include "ads/AdsHandle.h"
#include "ads/network/LocalAdBanner.h"
#include "engine/backends/headless/InputScript.h"
#include "tests/ads/AdsTestSupport.h"

namespace
{
/// The facade over a started mediation, its waiting page counted.
class AdsHandleTest : public AdsTest
{
protected:
    AdsHandleTest()
    {
        handle = engine::GameObject::Create("AdsHandle")->AddComponent<AdsHandle>();
        handle->m_closeWaiting = [this] { ++waitingClosed; };
    }
    void Press(engine::KeyCode key)
    {
        engine::ScriptedEvent event;
        event.kind = engine::ScriptedEvent::Kind::KeyPress;
        event.key = key;
        backend.Inject(event);
        Frames(1);
    }
    AdsHandle* handle = nullptr;
    int waitingClosed = 0;
};
} // namespace

TEST_F(AdsHandleTest, AVideoPaysTheCallersActionOnceAndAFailedOrDroppedOneNever)
{
    StartAds();
    int revived = 0;
    int other = 0;
    handle->OnClickVideoAds(RewardType::Ruby, [&] { ++revived; });
    Seconds(1);
    handle->OnClickVideoAds(RewardType::Ruby, [&] { ++other; }); // while the first is open: dropped
    Seconds(5);
    Network().Close();
    Seconds(2);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(waitingClosed, 0) << "neither request failed";

    handle->OnClickVideoAds(RewardType::Ruby, [&] { ++revived; });
    Seconds(1);
    Network().Close(); // early
    Seconds(1);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(waitingClosed, 1);
    EXPECT_TRUE(Logged("Ads reward fail"));
}

TEST_F(AdsHandleTest, AnInterstitialFailingAfterEveryRetryClosesTheWaitingPage)
{
    Configure("fill-interstitial=0,latency=0");
    StartAds();
    waitingClosed = 0;
    handle->OnClickIntertitialAds();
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
    helper->onIntertitialFailed();
    helper->onRewardVideoFailed();
    helper->onIntertitialWatched();
    EXPECT_EQ(waitingClosed, 3);
    handle->gameObject()->SetActive(false);
    EXPECT_FALSE(helper->onIntertitialFailed);
    EXPECT_FALSE(helper->onRewardVideoFailed);
    EXPECT_FALSE(helper->onIntertitialWatched);
}

TEST_F(AdsHandleTest, TheConsoleKeysShowAdvertisementsThroughTheFacade)
{
    StartAds();
    engine::GameObject::Create("AdsConsole")->AddComponent<AdsConsole>();
    Press(engine::KeyCode::F7);
    Seconds(1.5);
    ASSERT_TRUE(Network().IsBannerShown());
    EXPECT_EQ(Network().Banner()->Place(), BannerPlace::Top);
    Press(engine::KeyCode::F8);
    Seconds(1.5);
    EXPECT_EQ(Network().Banner()->Place(), BannerPlace::Bottom);
    Press(engine::KeyCode::F9);
    EXPECT_FALSE(Network().IsBannerShown());
    Press(engine::KeyCode::F5);
    Frames(2);
    EXPECT_TRUE(Network().IsPageOpen());
    EXPECT_FALSE(Network().IsVideoPlaying());
    Network().Close();
    Seconds(1.5);
    Press(engine::KeyCode::F6);
    Frames(2);
    EXPECT_TRUE(Network().IsVideoPlaying());
}
