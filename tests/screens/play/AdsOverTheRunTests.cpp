// What a full-screen advertisement over the game does: the click that closes it is not the run's first
// touch, a running run waits under it, and so does the game's sound.

#include "ads/network/LocalAdPage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/SnowGamePlayManager.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIPause.h"
#include "screens/shared/UILoading.h"
#include "tests/screens/ScreensTestSupport.h"

namespace
{
using GameState = SnowGamePlayManager::GameState;

// Reaches a given moment of a run through the menu and real frames; the Reach helpers build on
// each other, from the menu to a playing run and on to the result page.
class AdsOverTheRunTest : public ScreensTest
{
protected:
    static SnowGamePlayManager* Controller() { return SnowGamePlayManager::Instance(); }
    // Usable as a wait condition from the menu onwards: the scene name is tested first, and the
    // controller and the loading page may still be null while the scene is being set up.
    static bool LoadingGone()
    {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return SceneName() == "GamePlay" && Controller() && loading && !loading->IsShown();
    }
    void Touch(engine::Vector2 at)
    {
        // Press and release are separate events with two frames after each, so the game sees the
        // finger down before it goes up.
        for (const auto kind : {engine::ScriptedEvent::Kind::PointerDown, engine::ScriptedEvent::Kind::PointerUp})
        {
            engine::ScriptedEvent event;
            event.kind = kind;
            event.position = at;
            backend.Inject(event);
            Frames(2);
        }
    }
    /// Song 2 loaded and started by a touch on the road.
    void ReachPlayingRun()
    {
        StartMenu();
        Row(2)->PlayGame();
        ASSERT_TRUE(RunUntil(LoadingGone));
        Touch({360, 400});
        ASSERT_EQ(Controller()->m_gameState, GameState::PLAYING);
    }
    /// Song 2 played to its result page by losing every life and letting the revive time out.
    void ReachResult()
    {
        ReachPlayingRun();
        while (Controller()->m_lives > 0) Controller()->PlayerHit();
        // Outlasts the revive offer, which nobody accepts, so the result page follows.
        Seconds(4.5f);
        ASSERT_TRUE(ScreenPage::GetMenu<UIGameComplete>()->IsShown());
        Seconds(1.5f);
    }
    // Index of the first trace line that contains all the parts, or trace.size() if there is none.
    // "Absent" therefore compares greater than every real index.
    std::size_t TraceIndex(const std::vector<std::string>& parts) const
    {
        for (std::size_t i = 0; i < trace.size(); ++i)
        {
            bool all = true;
            for (const std::string& part : parts) all = all && trace[i].find(part) != std::string::npos;
            if (all) return i;
        }
        return trace.size();
    }
    engine::ui::Button* AdClose() const
    {
        return VoskHelper::FindChildRecursive<engine::ui::Button>(AdNetwork().Page()->gameObject(), "ButtonClose");
    }
};

TEST_F(AdsOverTheRunTest, TheClickThatClosesTheReplaysInterstitialDoesNotStartTheRun)
{
    ReachResult();
    ScreenPage::GetMenu<UIGameComplete>()->Click("ButtonReplay");
    ASSERT_TRUE(RunUntil([this] { return LoadingGone() && AdNetwork().IsPageOpen(); }, 600));
    // The first run has already left its own "start" line, which would otherwise be found below.
    trace.clear();
    Tap(AdClose());
    // Leaves time for a start that comes some frames after the click, not just in the same frame.
    Frames(30);
    EXPECT_FALSE(AdNetwork().IsPageOpen());
    EXPECT_EQ(Controller()->m_gameState, GameState::LOADING) << "the close is no touch on the road";
    EXPECT_EQ(TraceIndex({"\"start\""}), trace.size());

    Touch({360, 400});
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    // Also fails if the close was not traced: its index would then be trace.size(), which is not
    // less than anything found.
    EXPECT_LT(TraceIndex({"\"interstitial\"", "\"closed\""}), TraceIndex({"\"start\""}));
}

TEST_F(AdsOverTheRunTest, AnAdvertisementOverARunningRunPausesItAndTheRunGoesOnThroughTheCountOnceItCloses)
{
    ReachPlayingRun();
    Seconds(6.0f); // the song plays
    AdsHandle::Instance()->OnClickIntertitialAds();
    ASSERT_TRUE(RunUntil([this] { return AdNetwork().IsPageOpen(); }, 600));
    Frames(2);
    ASSERT_EQ(Controller()->m_gameState, GameState::PAUSE);
    // Taken once the pause is in force, so the clock can be compared for exact equality after five
    // seconds.
    const float clock = Controller()->m_timePlay;
    const int lives = Controller()->m_lives;
    Seconds(5.0f);
    EXPECT_EQ(Controller()->m_timePlay, clock);
    EXPECT_EQ(Controller()->m_lives, lives) << "no ball flies under the advertisement";
    EXPECT_TRUE(engine::Audio::Mixer().IsHeld());

    Tap(AdClose());
    Frames(1);
    EXPECT_FALSE(engine::Audio::Mixer().IsHeld());
    EXPECT_TRUE(Controller()->IsResuming());
    EXPECT_EQ(ScreenPage::GetMenu<UIPause>()->m_countdown->text(), "3");
    // Brackets the end of the three-second count: still paused just after 2.9 seconds, playing
    // again by about 3.1.
    Seconds(2.9f);
    EXPECT_EQ(Controller()->m_gameState, GameState::PAUSE);
    Seconds(0.2f);
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    Seconds(0.5f);
    EXPECT_GT(Controller()->m_timePlay, clock);
}

TEST_F(AdsOverTheRunTest, TheMenuMusicWaitsWhileARewardedVideoPlays)
{
    std::vector<SongData> songs{Song(1, true)};
    engine::PcmData pcm;
    pcm.sampleRate = 22050;
    pcm.channels = 1;
    // Thirty seconds of mono sound, 30 * 22050 = 661500 samples, so the clip does not run out
    // during the waits of this test.
    pcm.samples.assign(30 * 22050, 1000);
    songs[0].m_audioClip = engine::AudioClip::FromPcm(std::move(pcm));
    UseCatalogue(songs);
    StartMenu();
    Seconds(3.5f); // the opening song plays, and the network's first rewarded video has loaded
    engine::AudioSource* music = MenuManager::Instance()->m_audioSourceMusic;
    ASSERT_TRUE(music->isPlaying());
    AdsHandle::Instance()->OnClickVideoAds(RewardType::Ruby, [] {});
    ASSERT_TRUE(RunUntil([this] { return AdNetwork().IsVideoPlaying(); }, 600));
    Frames(1);
    // Read a frame after the video began, when the hold has taken effect; from here the position
    // must not move at all.
    const double held = music->time();
    Seconds(2.0f);
    EXPECT_EQ(music->time(), held);
    EXPECT_TRUE(music->isPlaying()) << "held, not paused: the menu's own pause stays its own";
    Tap(AdClose());
    Seconds(1.0f);
    // One second passes after the close, so the music should be one second on from where it was
    // held, not from where it would have been without the video.
    EXPECT_NEAR(music->time(), held + 1.0, 0.1);
}
} // namespace
