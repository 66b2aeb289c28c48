/*
 * Checks the local ad network from two sides: how its settings text is parsed and layered, and how
 * the running network answers load, show, click and close calls. The settings tests call the
 * parser and the static configuration directly, without an engine. The behaviour tests step a
 * headless engine through a fixture whose callbacks append short texts to one list in order of
 * arrival. Because answers come on later frames, those tests configure the network, make their
 * requests, advance frames and then read the list, while page, video and banner state is asked of
 * the network itself.
 */
#include "ads/network/AdNetworkSetting.h"
#include "ads/network/LocalAdBanner.h"
#include "tests/ads/AdsTestSupport.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(AdNetworkConfig, ReadsEveryKeyAndNamesABadItem)
{
    // The single key "fill" sets all three rates at once, whereas "fill-banner" below changes one
    // and leaves the rest alone.
    auto config = AdNetworkConfig::Parse("fill=0.5,latency=1.5,video=3,seed=7");
    ASSERT_TRUE(config) << config.ErrorText();
    EXPECT_EQ(config->fillInterstitial, 0.5);
    EXPECT_EQ(config->fillRewarded, 0.5);
    EXPECT_EQ(config->fillBanner, 0.5);
    EXPECT_EQ(config->latency, 1.5);
    EXPECT_EQ(config->video, 3.0);
    EXPECT_EQ(config->seed, 7u);
    // Parsing starts from the defaults again, so the 0.5 from the first text is gone and the
    // rewarded rate reads 1.0.
    config = AdNetworkConfig::Parse("fill-banner=0,open=4,code=1158,description=Nothing today");
    ASSERT_TRUE(config) << config.ErrorText();
    EXPECT_EQ(config->fillBanner, 0.0);
    EXPECT_EQ(config->fillRewarded, 1.0);
    EXPECT_EQ(config->open, 4.0);
    EXPECT_EQ(config->code, 1158);
    EXPECT_EQ(config->description, "Nothing today");
    EXPECT_FALSE(config->banner) << "no banner unless one is asked for";
    EXPECT_TRUE(config->rewardedNotice) << "a video tells its reward by default";
    EXPECT_FALSE(AdNetworkConfig::Parse("rewarded-notice=0")->rewardedNotice);
    EXPECT_EQ(AdNetworkConfig::Parse("banner=top")->banner, BannerPlace::Top);
    // Items apply from left to right, so a repeated key takes its last value, and "none" undoes an
    // earlier place.
    EXPECT_EQ(AdNetworkConfig::Parse("banner=top,banner=bottom")->banner, BannerPlace::Bottom);
    EXPECT_FALSE(AdNetworkConfig::Parse("banner=top,banner=none")->banner);
    EXPECT_TRUE(AdNetworkConfig::Parse("")) << "the defaults";

    struct Bad
    {
        const char* text;
        const char* error;
    };
    // The messages are compared in full, so a change to a key, a range or the wording has to be
    // made here too. An empty item between two commas is refused, although a wholly empty text is
    // accepted above.
    const Bad bad[] = {
        {"fill=2", "bad ad network setting \"fill=2\": expected a fill rate between 0 and 1"},
        {"fill=-0.1", "bad ad network setting \"fill=-0.1\": expected a fill rate between 0 and 1"},
        {"latency=-1", "bad ad network setting \"latency=-1\": expected seconds from 0 to 600"},
        {"latency=abc", "bad ad network setting \"latency=abc\": expected seconds from 0 to 600"},
        {"video=0", "bad ad network setting \"video=0\": expected seconds above 0, at most 600"},
        {"video=601", "bad ad network setting \"video=601\": expected seconds above 0, at most 600"},
        {"seed=-3", "bad ad network setting \"seed=-3\": expected a whole number from 0 to 4294967295"},
        {"seed=x", "bad ad network setting \"seed=x\": expected a whole number from 0 to 4294967295"},
        {"code=1.5", "bad ad network setting \"code=1.5\": expected a whole number"},
        {"colour=3", "bad ad network setting \"colour=3\": expected a known key (fill, fill-interstitial, "
                     "fill-rewarded, fill-banner, latency, open, video, rewarded-notice, code, description, seed, "
                     "banner)"},
        {"fill", "bad ad network setting \"fill\": expected key=value"},
        {"fill=0.5,,latency=1", "bad ad network setting \"\": expected key=value"},
        {"banner=left", "bad ad network setting \"banner=left\": expected top, bottom or none"},
        {"banner=", "bad ad network setting \"banner=\": expected top, bottom or none"},
        {"banner=Top", "bad ad network setting \"banner=Top\": expected top, bottom or none"},
        {"rewarded-notice=yes", "bad ad network setting \"rewarded-notice=yes\": expected 1 or 0"},
        {"rewarded-notice=", "bad ad network setting \"rewarded-notice=\": expected 1 or 0"},
    };
    for (const Bad& b : bad) EXPECT_EQ(AdNetworkConfig::Parse(b.text).ErrorText(), b.error) << b.text;
    AdNetworkConfig kept;
    // The first item is good and the second is not. Latency staying at 1.0 instead of 3 shows that
    // the text is applied as a whole or not at all.
    const auto applied = kept.Apply("latency=3,video=0");
    EXPECT_FALSE(applied);
    EXPECT_EQ(kept.latency, 1.0) << "a bad item changes nothing";
    EXPECT_THAT(applied.ErrorText(), HasSubstr("\"video=0\""));
}

TEST(AdNetworkConfig, TheCommandLineWinsOverTheStartUpSettingsItemByItem)
{
    EXPECT_EQ(AdNetworkSettingOf(R"({"is_banner_active": true, "ad_network": "fill=0.25,video=2"})"),
              "fill=0.25,video=2");
    // A value that is not a string, or a text that is not JSON, yields no setting rather than an
    // error.
    EXPECT_FALSE(AdNetworkSettingOf(R"({"ad_network": 3})"));
    EXPECT_FALSE(AdNetworkSettingOf("not json"));
    // Declared before the command line is set, so its destructor also runs when the ASSERT below
    // returns early.
    const ProcessStateGuard state;
    const auto set = LocalAdNetwork::SetCommandLine("video=7");
    ASSERT_TRUE(set) << set.ErrorText();
    // Both sources name the video length and the command line's 7 beats 2. It says nothing about
    // fill, so 0.25 comes through from the start-up settings.
    LocalAdNetwork::ApplyStartUpSettings("fill=0.25,video=2");
    EXPECT_EQ(LocalAdNetwork::Config().fillRewarded, 0.25);
    EXPECT_EQ(LocalAdNetwork::Config().video, 7.0);
    // 9 lies outside 0 to 1. The rate goes back to 1.0, not to the 0.25 applied before, so an
    // earlier setting does not linger.
    LocalAdNetwork::ApplyStartUpSettings("fill=9");
    EXPECT_EQ(LocalAdNetwork::Config().fillRewarded, 1.0) << "a bad setting leaves the defaults";
    EXPECT_FALSE(LocalAdNetwork::SetCommandLine("video=-1"));
    EXPECT_EQ(LocalAdNetwork::Config().video, 7.0) << "a bad command line changes nothing";
}

TEST(AdNetworkConfig, TheGuardTakesBackTheCommandLineOfATestThatStoppedEarly)
{
    // Covers the start-up settings applied after the inner guard has gone.
    const ProcessStateGuard outer;
    {
        const ProcessStateGuard state;
        const auto set = LocalAdNetwork::SetCommandLine("video=7");
        ASSERT_TRUE(set) << set.ErrorText();
        // A test that fails here never gets to its own reset.
    }
    LocalAdNetwork::ApplyStartUpSettings("fill=0.25");
    // A result of 7 here would mean that the inner scope's command line had outlived its guard.
    EXPECT_EQ(LocalAdNetwork::Config().video, AdNetworkConfig().video) << "the next test's start-up settings";
    EXPECT_EQ(LocalAdNetwork::Config().fillRewarded, 0.25);
}

// Records the network's answers as texts. A page that opens successfully adds nothing to the list,
// so tests ask IsPageOpen() for that.
class NetworkTest : public AdsTest
{
protected:
    // The base constructor has already started the engine. It does not initialise the mediation,
    // so the tests here call Init on the network themselves with the unit they need.
    NetworkTest()
    {
        network = LocalAdNetwork::Instance();
        InterstitialCallbacks interstitial;
        interstitial.onReady = [this] { answers.push_back("ready"); };
        interstitial.onLoadFailed = [this](const AdNetworkError& e) {
            answers.push_back("failed " + std::to_string(e.code));
        };
        interstitial.onShowFailed = [this](const AdNetworkError& e) {
            answers.push_back("show failed " + e.description);
        };
        interstitial.onClosed = [this] { answers.push_back("closed"); };
        network->SetInterstitialCallbacks(interstitial);
        RewardedVideoCallbacks rewarded;
        rewarded.onShowFailed = [this](const AdNetworkError& e) { answers.push_back("video failed " + e.description); };
        rewarded.onAvailabilityChanged = [this](bool on) { answers.push_back(on ? "available" : "unavailable"); };
        network->SetRewardedVideoCallbacks(rewarded);
        BannerCallbacks banner;
        banner.onLoaded = [this] { answers.push_back("banner"); };
        network->SetBannerCallbacks(banner);
    }
    LocalAdNetwork* network = nullptr;
    std::vector<std::string> answers;
};

TEST_F(NetworkTest, AnswersNeverArriveInsideTheCallThatCausedThem)
{
    // With no latency, any delay that remains comes from the rule under test and not from a timer.
    Configure("latency=0");
    network->LoadInterstitial();
    EXPECT_TRUE(answers.empty()) << "not started: still answered later";
    Frames(1);
    EXPECT_THAT(answers, testing::ElementsAre("failed 508"));
    answers.clear();
    // Only the interstitial unit is started, so the rewarded video has nothing to show and its
    // refusal arrives ahead of "ready".
    network->Init("key", AdUnit::Interstitial);
    network->ShowRewardedVideo();
    network->LoadInterstitial();
    EXPECT_TRUE(answers.empty());
    Frames(2);
    EXPECT_THAT(answers, testing::ElementsAre("video failed No rewarded video available", "ready"));
    answers.clear();
    network->ShowInterstitial();
    // The first call uses up the one loaded interstitial, so this one fails while the page of the
    // first still opens.
    network->ShowInterstitial();
    EXPECT_TRUE(answers.empty());
    Frames(2);
    EXPECT_THAT(answers, testing::ElementsAre("show failed No interstitial loaded"));
    EXPECT_TRUE(network->IsPageOpen());
    // The page is gone at once, but the "closed" answer waits for the next frame.
    network->Close();
    EXPECT_FALSE(network->IsPageOpen());
    Frames(1);
    EXPECT_EQ(answers.back(), "closed");
}

TEST_F(NetworkTest, FillDecidesTheSameWayForTheSameSeed)
{
    // Makes twelve load attempts and writes one letter for each. Configuring and starting again on
    // each run is what lets equal seeds be compared from the beginning of their sequence.
    auto draws = [this](const std::string& config) {
        Configure(config);
        network->Init("key", AdUnit::Interstitial);
        std::string pattern;
        for (int i = 0; i < 12; ++i)
        {
            answers.clear();
            network->LoadInterstitial();
            Frames(2);
            // Exactly one answer, "ready", counts as a fill; anything else, including no answer,
            // becomes F.
            pattern += answers.size() == 1 && answers[0] == "ready" ? 'R' : 'F';
            // Uses up the loaded advertisement so that the next attempt starts with none ready.
            // The late "closed" answer is cleared at the top of the next pass.
            if (network->IsInterstitialReady()) network->ShowInterstitial(), Frames(1), network->Close(), Frames(1);
        }
        return pattern;
    };
    const std::string first = draws("fill=0.5,latency=0,seed=7");
    EXPECT_EQ(draws("fill=0.5,latency=0,seed=7"), first);
    // Both letters must occur, otherwise a network that ignored the rate could still give two
    // equal patterns.
    EXPECT_NE(first.find('R'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_EQ(draws("fill=1,latency=0"), std::string(12, 'R'));
    EXPECT_EQ(draws("fill=0,latency=0"), std::string(12, 'F'));
}

TEST_F(NetworkTest, ARewardedVideoWithoutFillIsLookedForAgainAndABannerDestroyedWhileLoadingNeverShows)
{
    Configure("fill-rewarded=0,fill-banner=1");
    network->Init("key", AdUnit::RewardedVideo);
    // The default latency is one second, 20 frames of 0.05 s; 1.1 s gives 22 frames and so leaves
    // a small margin.
    Seconds(1.1);
    EXPECT_THAT(answers, testing::ElementsAre("unavailable"));
    Configure("fill=1");
    // No second Init or load call is made: the network looks again by itself. The extra second
    // leaves room for the default latency of that new attempt.
    Seconds(LocalAdNetwork::RELOAD_SECONDS + 1.0);
    EXPECT_EQ(answers.back(), "available");
    EXPECT_TRUE(network->IsRewardedVideoAvailable());

    network->Init("key", AdUnit::Banner);
    network->LoadBanner(320, 50, BannerPlace::Top, "");
    // Destroys the banner halfway through its one-second load, then waits until 1.5 s, past the
    // moment it would have appeared.
    Seconds(0.5);
    network->DestroyBanner();
    Seconds(1);
    EXPECT_FALSE(network->IsBannerShown());
    network->LoadBanner(320, 50, BannerPlace::Bottom, "");
    Seconds(1.1);
    EXPECT_TRUE(network->IsBannerShown());
    // The destroyed banner was meant for the top, so Bottom proves that the second request is the
    // one on show.
    EXPECT_EQ(network->Banner()->Place(), BannerPlace::Bottom);
}

TEST_F(NetworkTest, HouseAdsThePlayerCanTryNowComeFirstAndTheirButtonTakesThePlayerThere)
{
    Configure("latency=0");
    std::vector<std::string> opened;
    std::vector<bool> wanted{false, true, false, true};
    std::vector<HouseAd> ads;
    for (int i = 0; i < 4; ++i)
    {
        HouseAd ad{"Ad " + std::to_string(i), "", "", "", "Play now"};
        // The index is captured by value and the list by reference, so changing the list later
        // alters the answers without handing the advertisements over again.
        ad.wanted = [&wanted, i] { return wanted[static_cast<std::size_t>(i)]; };
        ad.open = [&opened, i] { opened.push_back("Ad " + std::to_string(i)); };
        ads.push_back(std::move(ad));
    }
    network->SetHouseAds(std::move(ads));
    network->Init("key", AdUnit::Interstitial);
    const auto showAndClick = [&] {
        network->LoadInterstitial();
        Frames(2);
        network->ShowInterstitial();
        Frames(2);
        EXPECT_TRUE(network->IsPageOpen());
        network->ClickAd();
        EXPECT_FALSE(network->IsPageOpen()) << "the click-through closes the advertisement";
        Frames(2);
    };
    // The turn starts at Ad 0 and skips to Ad 1, goes on from Ad 2 to Ad 3, then wraps past Ad 0
    // to Ad 1 again.
    showAndClick();
    showAndClick();
    showAndClick();
    EXPECT_THAT(opened, testing::ElementsAre("Ad 1", "Ad 3", "Ad 1"));
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "closed"), 3);

    // With nothing the player can try, the turn goes on as it stands.
    wanted.assign(4, false);
    opened.clear();
    showAndClick();
    // Ad 1 was shown last, so the turn stands at Ad 2, which is now taken although it is not
    // wanted.
    EXPECT_THAT(opened, testing::ElementsAre("Ad 2"));
}

TEST_F(NetworkTest, ARewardedVideosButtonTakesThePlayerThereOnlyOnceTheRewardIsEarned)
{
    Configure("latency=0,open=0,video=2");
    std::vector<std::string> opened;
    HouseAd ad{"Song", "", "", "", "Play now"};
    ad.open = [&opened] { opened.push_back("Song"); };
    network->SetHouseAds({ad});
    network->Init("key", AdUnit::RewardedVideo);
    Frames(3);
    network->ShowRewardedVideo();
    // Three frames are 0.15 s, well inside the two-second video, so the first click lands while it
    // plays.
    Frames(3);
    ASSERT_TRUE(network->IsVideoPlaying());
    network->ClickAd();
    EXPECT_TRUE(network->IsVideoPlaying()) << "the video goes on";
    EXPECT_TRUE(opened.empty());
    // 150 frames are 7.5 s, enough for the video to end; the page stays open for the second click.
    Frames(150);
    ASSERT_FALSE(network->IsVideoPlaying());
    network->ClickAd();
    EXPECT_FALSE(network->IsPageOpen());
    EXPECT_THAT(opened, testing::ElementsAre("Song"));
}

TEST_F(NetworkTest, ATappedBannerTakesThePlayerToWhatItShows)
{
    Configure("latency=0");
    std::vector<std::string> opened;
    HouseAd ad{"Song", "", "", "", "Play now"};
    ad.open = [&opened] { opened.push_back("Song"); };
    network->SetHouseAds({ad});
    network->Init("key", AdUnit::Banner);
    network->LoadBanner(350, 100, BannerPlace::Bottom, "");
    Frames(3);
    ASSERT_TRUE(network->IsBannerShown());
    // Unlike a click on a full-page advertisement, this one runs the opening action without
    // closing anything.
    network->ClickBanner();
    EXPECT_THAT(opened, testing::ElementsAre("Song"));
    EXPECT_TRUE(network->IsBannerShown()) << "a banner stays";
}
