// What a page or a full-screen advertisement over the run does: the click that closes it is not the run's
// first touch nor an aim, a running run waits under an advertisement, and so does the game's sound; the
// restart key works only where the HUD's restart button can be pressed.

#include "ads/network/LocalAdPage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/RunPause.h"
#include "game/SnowGamePlayManager.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIPause.h"
#include "screens/play/UIRevive.h"
#include "screens/shared/UILoading.h"
#include "tests/screens/ScreensTestSupport.h"

namespace
{
using GameState = SnowGamePlayManager::GameState;

// Adds to the run helpers separate press, move and release steps, so that a test can hold a finger
// down or drag it across a change of state.
class CoveredRunTest : public ScreensTest
{
protected:
    static SnowGamePlayManager* Controller() { return SnowGamePlayManager::Instance(); }
    static bool LoadingGone()
    {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return SceneName() == "GamePlay" && Controller() && loading && !loading->IsShown();
    }
    // Sends one event and runs two frames. The pointer stays as the event left it, so a
    // PointerDown holds until a PointerUp is sent.
    void Pointer(engine::ScriptedEvent::Kind kind, engine::Vector2 at)
    {
        engine::ScriptedEvent event;
        event.kind = kind;
        event.position = at;
        backend.Inject(event);
        Frames(2);
    }
    void Touch(engine::Vector2 at)
    {
        Pointer(engine::ScriptedEvent::Kind::PointerDown, at);
        Pointer(engine::ScriptedEvent::Kind::PointerUp, at);
    }
    /// The screen point that aims at `x` on the throw line.
    static engine::Vector2 AimingAt(float x)
    {
        const engine::Vector3 player = Controller()->PlayerScreenPosition();
        // Maps the throw line linearly to pixels around the player: 0 is the player's own column,
        // AIM_LIMIT_X lies one aim radius to the right, and negative values go left. The
        // controller must exist.
        return {player.x + x * SnowGamePlayManager::AimRadius(720) / SnowGamePlayManager::AIM_LIMIT_X, 400.0f};
    }
    /// A click that lasts a few frames, as a real one does, at the widget's centre.
    void Click(engine::Component* widget)
    {
        // The centre is worked out from the corners, so layout still pending would put the click
        // in the wrong place.
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto corners = widget->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Pointer(engine::ScriptedEvent::Kind::PointerDown, centre);
        // With the two frames inside Pointer the press lasts six, long enough for a held press to
        // be mistaken for an aim if the page let it through.
        Frames(4);
        Pointer(engine::ScriptedEvent::Kind::PointerUp, centre);
    }
    void Escape()
    {
        backend.PressKey(engine::KeyCode::Escape);
        Frames(2);
    }
    /// Song 2 loaded and started by a touch on the road.
    void ReachPlayingRun()
    {
        // Starts from the menu, so a test calls this once and then works on the run it leaves in
        // PLAYING.
        StartMenu();
        Row(2)->PlayGame();
        ASSERT_TRUE(RunUntil(LoadingGone));
        Touch({360, 400});
        ASSERT_EQ(Controller()->m_gameState, GameState::PLAYING);
    }
    /// Song 2 played to its result page by losing every life and letting the revive time out.
    void ReachResult()
    {
        // Lives are taken straight through the controller, so the outcome does not depend on where
        // the song's balls fly.
        ReachPlayingRun();
        while (Controller()->m_lives > 0) Controller()->PlayerHit();
        Seconds(4.5f);
        ASSERT_TRUE(ScreenPage::GetMenu<UIGameComplete>()->IsShown());
        Seconds(1.5f);
    }
    // Returns trace.size() when no line holds all the parts, which lets one comparison check both
    // presence and order.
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

TEST_F(CoveredRunTest, TheClickThatClosesTheReplaysInterstitialDoesNotStartTheRun)
{
    ReachResult();
    ScreenPage::GetMenu<UIGameComplete>()->Click("ButtonReplay");
    // Waits for both: the new run has loaded and the advertisement lies over it, the one moment at
    // which a click could reach a run ready to start.
    ASSERT_TRUE(RunUntil([this] { return LoadingGone() && AdNetwork().IsPageOpen(); }, 600));
    // Drops the lines of the run just lost, so that a "start" found later belongs to the new one.
    trace.clear();
    Tap(AdClose());
    Frames(30);
    EXPECT_FALSE(AdNetwork().IsPageOpen());
    EXPECT_EQ(Controller()->m_gameState, GameState::LOADING) << "the close is no touch on the road";
    EXPECT_EQ(TraceIndex({"\"start\""}), trace.size());

    // The same kind of touch that was ignored under the advertisement's close must work now, which
    // shows that input is not left blocked.
    Touch({360, 400});
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    EXPECT_LT(TraceIndex({"\"interstitial\"", "\"closed\""}), TraceIndex({"\"start\""}));
}

TEST_F(CoveredRunTest, AnAdvertisementOverARunningRunPausesItAndTheRunGoesOnThroughTheCountOnceItCloses)
{
    ReachPlayingRun();
    Seconds(6.0f); // the song plays
    AdsHandle::Instance()->OnClickIntertitialAds();
    ASSERT_TRUE(RunUntil([this] { return AdNetwork().IsPageOpen(); }, 600));
    // The pause may come a frame after the page opens.
    Frames(2);
    ASSERT_EQ(Controller()->m_gameState, GameState::PAUSE);
    const float clock = Controller()->m_timePlay;
    const int lives = Controller()->m_lives;
    Seconds(5.0f);
    EXPECT_EQ(Controller()->m_timePlay, clock);
    EXPECT_EQ(Controller()->m_lives, lives) << "no ball flies under the advertisement";
    EXPECT_TRUE(engine::Audio::Mixer().IsHeld());

    Tap(AdClose());
    Frames(1);
    EXPECT_FALSE(engine::Audio::Mixer().IsHeld());
    // The state stays PAUSE through the count, so resuming is asked of the pause object rather
    // than read from the game state.
    EXPECT_TRUE(RunPause::Current()->IsResuming());
    EXPECT_EQ(ScreenPage::GetMenu<UIPause>()->m_countdown->text(), "3");
    Seconds(2.9f);
    EXPECT_EQ(Controller()->m_gameState, GameState::PAUSE);
    Seconds(0.2f);
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    Seconds(0.5f);
    // The clock goes on from the held value; the half second of play is enough to see it move.
    EXPECT_GT(Controller()->m_timePlay, clock);
}

TEST_F(CoveredRunTest, TheMenuMusicWaitsWhileARewardedVideoPlays)
{
    std::vector<SongData> songs{Song(1, true)};
    engine::PcmData pcm;
    pcm.sampleRate = 22050;
    pcm.channels = 1;
    pcm.samples.assign(30 * 22050, 1000);
    songs[0].m_audioClip = engine::AudioClip::FromPcm(std::move(pcm)).Value();
    UseCatalogue(songs);
    StartMenu();
    Seconds(3.5f); // the opening song plays, and the network's first rewarded video has loaded
    engine::AudioSource* music = MenuManager::Instance()->m_audioSourceMusic;
    ASSERT_TRUE(music->isPlaying());
    AdsHandle::Instance()->OnClickVideoAds(RewardType::Ruby, [] {});
    ASSERT_TRUE(RunUntil([this] { return AdNetwork().IsVideoPlaying(); }, 600));
    Frames(1);
    const double held = music->time();
    Seconds(2.0f);
    EXPECT_EQ(music->time(), held);
    EXPECT_TRUE(music->isPlaying()) << "held, not paused: the menu's own pause stays its own";
    // Two seconds of the video have passed already, so only the rest is waited for. With a video
    // of 5 seconds that would be 3 more; the configured length must exceed 2.
    Seconds(static_cast<float>(LocalAdNetwork::Config().video) - 2.0f); // the close appears at the end
    // The hold has to last to the video's very end, not just for its first seconds.
    EXPECT_EQ(music->time(), held);
    Tap(AdClose());
    Seconds(1.0f);
    EXPECT_NEAR(music->time(), held + 1.0, 0.1);
}

TEST_F(CoveredRunTest, AfterAResumeTheAimIsWhereItWasUnlessAFingerIsOnTheRoadDuringTheCount)
{
    ReachPlayingRun();
    // Pressing at 2.0 and dragging to 3.5 sets an aim well off centre, so a later jump to the
    // middle cannot go unnoticed.
    Pointer(engine::ScriptedEvent::Kind::PointerDown, AimingAt(2.0f));
    Pointer(engine::ScriptedEvent::Kind::PointerMove, AimingAt(3.5f));
    Pointer(engine::ScriptedEvent::Kind::PointerUp, AimingAt(3.5f));
    ASSERT_NEAR(Controller()->ThrowPosition().x, 3.5f, 0.05f);
    UIPause* pause = ScreenPage::GetMenu<UIPause>();
    Escape();
    Seconds(0.5f);
    // "Resume" sits in the middle of the screen, where the aim is straight ahead.
    Click(VoskHelper::FindChildRecursive<engine::ui::Button>(pause->gameObject(), "ButtonResume"));
    ASSERT_TRUE(RunPause::Current()->IsResuming());
    // A little over the three-second count, so the run is playing again when the aim is read.
    Seconds(3.2f);
    ASSERT_EQ(Controller()->m_gameState, GameState::PLAYING);
    // Had the click on the button counted as an aim, this would be near 0 instead of 3.5.
    EXPECT_NEAR(Controller()->ThrowPosition().x, 3.5f, 0.05f);

    // A finger put on the road during the count aims.
    Escape();
    Seconds(0.5f);
    Click(VoskHelper::FindChildRecursive<engine::ui::Button>(pause->gameObject(), "ButtonResume"));
    // Pressed after the resume click and not released, so the finger is still down when play goes
    // on. The aim must follow its last place, -3.0, and neither the place of the press, -3.5, nor
    // the old aim, 3.5.
    Pointer(engine::ScriptedEvent::Kind::PointerDown, AimingAt(-3.5f));
    Pointer(engine::ScriptedEvent::Kind::PointerMove, AimingAt(-3.0f));
    Seconds(3.2f);
    ASSERT_EQ(Controller()->m_gameState, GameState::PLAYING);
    EXPECT_NEAR(Controller()->ThrowPosition().x, -3.0f, 0.05f);
}

// Takes one run through the pause, revive and result pages in turn and presses R on each,
// comparing with a single count taken at the start.
TEST_F(CoveredRunTest, TheRestartKeyWorksOnlyWhereTheHudsRestartButtonCanBePressed)
{
    // Counts traced entries into the GamePlay scene, so a restart shows as one more.
    const auto restarts = [this] { return TraceCount({"\"scene\"", "GamePlay"}); };
    ReachPlayingRun();
    Seconds(3.5f); // past the restart guard
    // The first load is already in the count, hence a baseline rather than zero.
    const std::size_t scenes = restarts();
    const auto pressR = [this] {
        backend.PressKey(engine::KeyCode::R);
        // Lets a wrongly accepted key press act before the count is read again.
        Frames(3);
    };
    Escape();
    pressR();
    EXPECT_EQ(restarts(), scenes) << "not through the pause page";
    ScreenPage::GetMenu<UIPause>()->Click("ButtonResume");
    // The run must be playing again before the lives are taken, as the revive page is to be
    // reached from a live run.
    Seconds(3.2f);
    ASSERT_EQ(Controller()->m_gameState, GameState::PLAYING);

    while (Controller()->m_lives > 0) Controller()->PlayerHit();
    Frames(2);
    ASSERT_TRUE(ScreenPage::GetMenu<UIRevive>()->IsShown());
    pressR();
    EXPECT_EQ(restarts(), scenes) << "not through the revive page";
    // Nobody accepts the revive, so it times out into the result page.
    Seconds(4.5f);
    ASSERT_TRUE(ScreenPage::GetMenu<UIGameComplete>()->IsShown());
    pressR();
    EXPECT_EQ(restarts(), scenes) << "not through the result page";
    // A refused key must not ask for an advertisement either, even if no scene is loaded.
    EXPECT_EQ(TraceCount({"\"interstitial\"", "\"request\""}), 0u);
}

// The counterpart to the refusals above: without it they would also pass if the key did nothing at
// all.
TEST_F(CoveredRunTest, TheRestartKeyRestartsARunningRun)
{
    ReachPlayingRun();
    // As long as in the test before, so that the guard against early restarts is over.
    Seconds(3.5f);
    const std::size_t scenes = TraceCount({"\"scene\"", "GamePlay"});
    backend.PressKey(engine::KeyCode::R);
    Frames(3);
    // Exactly one more: a single press must not load the scene twice.
    EXPECT_EQ(TraceCount({"\"scene\"", "GamePlay"}), scenes + 1);
}
} // namespace
