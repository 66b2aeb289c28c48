/*
 * Plays generated charts through the real controller and checks its rules: lanes, scoring, stars,
 * bonuses, aim, song timing, revival, restart and loading. Tests either let the automatic player
 * run until a state or trace line appears, or set the controller's fields and call one method.
 * Timing checks rest on one relation: the song starts when the clock reads 5 s, so its position
 * trails the clock by five seconds. Most values are read from the controller, the HUD or the
 * collected trace, where the order of lines tells what happened first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/DoOnMainThread.h"
#include "game/MusicManager.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/SnowEnemyScript.h"
#include "tests/game/PlayTestSupport.h"

#include <cmath>

namespace
{
using GameState = SnowGamePlayManager::GameState;

class SnowGamePlayManagerTest : public PlayTest
{
protected:
    /// An enemy standing at x, made the controller's target.
    SnowEnemyScript* TargetAt(float x)
    {
        engine::GameObject* object = engine::GameObject::Create("Enemy");
        object->transform().SetPosition({x, 0.0f, 60.0f});
        auto* enemy = object->AddComponent<SnowEnemyScript>();
        // CheckHit judges a throw against this enemy, so the scoring tests need no spawned one.
        Controller().m_currentEnemy = enemy;
        return enemy;
    }
    double MusicTime() { return MusicManager::Instance()->audio.Get()->time(); }
    bool MusicPlaying() { return MusicManager::Instance()->audio.Get()->isPlaying(); }
    // Takes the clock at which the last life is lost, and whether the rewound clock lies before
    // the song's start. Only in that case is the frame of the second start compared.
    void ExpectTheSongToKeepToTheClockAfterAReviveAt(float deathClock, bool songWaitsForItsStart);
};

TEST_F(SnowGamePlayManagerTest, NotesCloserThanTheLaneChangeTimeKeepTheirLane)
{
    // 1.00 and 1.20 s: no draw, same lane. The far-apart notes switch lanes three times in five.
    std::vector<GeneratedChart::Note> notes{{1.0f, 72}, {1.2f, 72}};
    // 0.31 s apart is just far enough for a lane draw, while the 0.2 s between the first two notes
    // is not. The 0.8 s from 1.2 s to 2.0 s is far enough too, so there are 120 draws.
    for (int i = 0; i < 120; ++i) notes.push_back({2.0f + 0.31f * static_cast<float>(i), 72});
    StartRun(notes);
    // The controller exists only after StartRun, and the seed has to be set before the first enemy
    // draws its lane.
    Controller().SetRandomSeed(7);
    RunUntilPlaying();
    // Missed enemies throw back and would end the run before the last spawn: lives are kept full.
    ASSERT_TRUE(FramesUntil([&] {
        // Runs before every frame, because the condition is tested ahead of each one.
        Controller().m_lives = 5;
        return Events("spawn").size() == notes.size();
    }));
    const auto spawns = Events("spawn");
    EXPECT_EQ(spawns[0]["lane"], spawns[1]["lane"]);
    int switches = 0;
    for (std::size_t i = 2; i < spawns.size(); ++i) switches += spawns[i]["lane"] != spawns[i - 1]["lane"] ? 1 : 0;
    // Starting at the third spawn gives 120 comparisons, so between 60 and 84 switches pass.
    EXPECT_NEAR(switches / 120.0, 0.6, 0.1);
    for (const auto& spawn : spawns)
    {
        // Both lanes share the spawn distance; lane 0 is at 3.5 and the other at -3.5.
        EXPECT_EQ(spawn["z"], 120.0);
        EXPECT_EQ(spawn["x"], spawn["lane"] == 0 ? 3.5 : -3.5);
    }
}

TEST_F(SnowGamePlayManagerTest, StarsFromTheScoreAgainstTheMaximum)
{
    StartRun({{1.0f, 72}, {2.0f, 72}});
    RunUntilPlaying();
    // Two notes at five points each. The star cases below are counted against this 10.
    ASSERT_EQ(Controller().maxScore, 10);
    const struct
    {
        int score;
        // 8 of 10 still earns two stars, 7 earns one and 5 none. A score above the maximum, 11
        // here, earns none either.
        int stars;
    } cases[] = {{10, 3}, {9, 2}, {8, 2}, {7, 1}, {6, 1}, {5, 0}, {0, 0}, {11, 0}};
    for (const auto& c : cases)
    {
        Controller().m_score = c.score;
        Controller().m_starRate = 0;
        // With the finished flag and the old stars cleared, the one frame below has to work out
        // the result anew for each case.
        Controller().tempOver = false;
        Controller().m_gameState = GameState::GAMEOVER;
        engine.RunFrame();
        EXPECT_EQ(Controller().m_starRate, c.stars) << "score " << c.score;
    }
    EXPECT_TRUE(run->Pages()->IsGameCompleteEnabled());
    // The progress keeps the best of the scores submitted.
    EXPECT_EQ(run->Progress().BestScore(), 11);
}

TEST_F(SnowGamePlayManagerTest, ThrowScoringBands)
{
    StartRun({{1.0f, 72}});
    RunUntilPlaying();
    const struct
    {
        float dx;
        // The enemy stands at 0, so dx is the sideways miss. A limit belongs to the lower band:
        // 0.79 gives 5 points and 0.8 gives 3.
        int points;
    } cases[] = {{0.0f, 5}, {0.79f, 5}, {0.8f, 3}, {1.39f, 3}, {1.4f, 1}, {1.79f, 1}, {1.8f, 0}, {5.0f, 0}};
    for (const auto& c : cases)
    {
        SnowEnemyScript* enemy = TargetAt(0.0f);
        const int before = Controller().m_score;
        Controller().CheckHit({c.dx, 2.0f, 20.0f});
        // The score carries on from case to case, so the gain is measured and not the total.
        EXPECT_EQ(Controller().m_score - before, c.points) << "dx " << c.dx;
        EXPECT_EQ(enemy->m_hasDie, c.points > 0) << "dx " << c.dx;
        // A miss marks the enemy as acted on as well, though it does not die.
        EXPECT_TRUE(enemy->hasAction);
    }
    EXPECT_EQ(run->Hud().m_score, Controller().m_score);
}

TEST_F(SnowGamePlayManagerTest, BonusesAtSeventyAndNinetyPercent)
{
    std::vector<GeneratedChart::Note> notes = GeneratedChart::Evenly(80, 1.0f, 0.5f);
    StartRun(notes);
    RunUntilPlaying();
    // 80 notes at five points make 400, which puts the bonuses at 280 and 360.
    ASSERT_EQ(Controller().maxScore, 400);
    // Sets the score just short of the value wanted and lets a perfect throw add the last five
    // points, so the bonus is triggered by a real hit.
    auto scoreTo = [&](int before) {
        Controller().m_score = before;
        TargetAt(0.0f);
        Controller().CheckHit({0.0f, 2.0f, 20.0f});
    };
    // 275 of 400 is 68.75 percent, still under the first limit.
    scoreTo(270); // 275
    EXPECT_TRUE(Events("bonus").empty());
    scoreTo(275); // 280
    // The count is asserted first because the next line indexes into the list.
    ASSERT_EQ(Events("bonus").size(), 1u);
    EXPECT_EQ(Events("bonus")[0]["text"], "AWESOME");
    scoreTo(355); // 360
    ASSERT_EQ(Events("bonus").size(), 2u);
    EXPECT_EQ(Events("bonus")[1]["text"], "INCREDIBLE");
    EXPECT_EQ(run->Hud().m_text, "INCREDIBLE");
    // Both bonuses are already given, so another hit above the limits adds no third.
    scoreTo(430); // 435
    EXPECT_EQ(Events("bonus").size(), 2u);
}

TEST_F(SnowGamePlayManagerTest, AimFollowsTheFingerSidewaysOnA720PixelScreen)
{
    StartRun({{1.0f, 72}});
    RunUntilPlaying();
    // The aim is measured from the player's place on the screen, not from the screen's edge.
    const float playerX = Controller().PlayerScreenPosition().x;
    const struct
    {
        float fingerRight;
        // 200 pixels reach the full 6 units, so 100 pixels give 3 and 199 give 5.97. Beyond 200
        // the aim stays at 6.
        float x;
    } cases[] = {{0.0f, 0.0f},   {100.0f, 3.0f}, {-100.0f, -3.0f}, {199.0f, 5.97f},
                 {200.0f, 6.0f}, {250.0f, 6.0f}, {-250.0f, -6.0f}};
    for (const auto& c : cases)
    {
        Controller().touchEnd = {playerX + c.fingerRight, 100.0f, 0.0f};
        const engine::Vector3 landing = Controller().ThrowPosition();
        EXPECT_NEAR(landing.x, c.x, 1e-4) << c.fingerRight;
        // Only x follows the finger; height and distance are the same for every throw.
        EXPECT_EQ(landing.y, 2.0f);
        EXPECT_EQ(landing.z, 20.0f);
    }
    EXPECT_EQ(SnowGamePlayManager::AimRadius(720), 200.0f);
    // The radius doubles as soon as the screen is wider than 720, so 721 is the first width with
    // 400.
    EXPECT_EQ(SnowGamePlayManager::AimRadius(721), 400.0f);
}

TEST_F(SnowGamePlayManagerTest, TheFirstTouchStartsTheClockAndTheSongFiveSecondsLater)
{
    // The note at 30 s keeps the run from ending while the song's start is awaited.
    StartRun({{1.0f, 72}, {30.0f, 72}});
    RunUntilPlaying();
    EXPECT_FALSE(run->Pages()->IsLoadingEnabled());
    EXPECT_FALSE(run->Hud().m_panelPlay);
    EXPECT_FALSE(MusicPlaying());
    ASSERT_TRUE(FramesUntil([&] { return MusicPlaying(); }));
    // The loop stops in the first frame that has music, so the clock may be up to one frame past 5
    // s.
    EXPECT_NEAR(Controller().m_timePlay, 5.0, 1.0 / 60.0 + 1e-4);
    EXPECT_NEAR(MusicTime(), 0.0, 1.0 / 60.0 + 1e-4);
}

TEST_F(SnowGamePlayManagerTest, EachEnemyReachesTheThrowLineAsTheSongPlaysItsNote)
{
    // Early, in the middle and late notes, on both lanes; the song's position at the crossing is its note's time.
    const std::vector<GeneratedChart::Note> notes = {{1.0f, 72}, {6.5f, 74}, {12.0f, 76}, {12.4f, 73}};
    StartRun(notes);
    RunUntilPlaying();
    ASSERT_TRUE(FramesUntil([&] { return Events("cross").size() == notes.size(); }));
    const auto crossings = Events("cross");
    for (std::size_t i = 0; i < notes.size(); ++i)
    {
        SCOPED_TRACE(notes[i].time);
        EXPECT_EQ(crossings[i]["note"], i);
        // Must hold before the value is read as a number below.
        ASSERT_TRUE(crossings[i]["music"].is_number());
        // The enemy moves in frames: it crosses in the first frame at or past the line.
        EXPECT_GE(crossings[i]["music"].get<double>(), notes[i].time - 1e-4);
        EXPECT_LT(crossings[i]["music"].get<double>(), notes[i].time + 1.0 / 60.0 + 1e-4);
        EXPECT_LE(crossings[i]["z"].get<double>(), 20.0);
    }
}

TEST_F(SnowGamePlayManagerTest, DyingAtSevenSecondsResumesAtTwoWithTheSongFromItsStartThreeSecondsLater)
{
    StartRun({{0.5f, 72}, {1.5f, 72}, {2.5f, 72}, {6.5f, 72}, {30.0f, 72}});
    RunUntilPlaying();
    ASSERT_TRUE(FramesUntil([&] { return Controller().m_timePlay >= 7.0f; }));
    // The loop stops somewhere past 7 s. Setting the clock back to exactly 7 makes the revive
    // point exactly 2.0.
    Controller().m_timePlay = 7.0f;
    // With one life left, a single hit ends the run.
    Controller().m_lives = 1;
    Controller().PlayerHit();
    EXPECT_EQ(Controller().m_gameState, GameState::GAMEEND);
    // Five seconds before the death: 7 - 5 = 2.
    EXPECT_FLOAT_EQ(Controller().timeRevive, 2.0f);
    EXPECT_EQ(Controller().nodeRevive, 1); // 1.5 s, the last note before 2.0 s
    EXPECT_TRUE(Controller().m_enemys.empty());
    EXPECT_TRUE(run->Pages()->IsReviveEnabled());
    EXPECT_FALSE(MusicPlaying());

    Controller().ReviveGame();
    EXPECT_EQ(Controller().m_gameState, GameState::PLAYING);
    EXPECT_EQ(Controller().m_lives, 5);
    EXPECT_EQ(Controller().indexNode, 1);
    EXPECT_FALSE(run->Pages()->IsReviveEnabled());
    ASSERT_TRUE(FramesUntil([&] { return MusicPlaying(); }));
    // The clock runs on from 2.0, so the song, which starts at 5, is three seconds away.
    EXPECT_NEAR(Controller().m_timePlay, 5.0, 2.0 / 60.0);
    EXPECT_NEAR(MusicTime(), 0.0, 1.0 / 60.0 + 1e-4);
    // The note at the resume point came again at once.
    std::size_t revived = 0;
    while (revived < trace.size() && trace[revived]["event"] != "revive") ++revived;
    while (revived < trace.size() && trace[revived]["event"] != "spawn") ++revived;
    ASSERT_LT(revived, trace.size());
    EXPECT_EQ(trace[revived]["note"], 1);
    // The run moves on one frame after the revive, so the spawn carries the clock of that frame.
    EXPECT_FLOAT_EQ(trace[revived]["clock"].get<float>(), 2.0f + 1.0f / 60.0f);
}

TEST_F(SnowGamePlayManagerTest, DyingLateResumesTheSongFiveSecondsBack)
{
    StartRun({{1.0f, 72}, {9.0f, 72}, {30.0f, 72}});
    RunUntilPlaying();
    ASSERT_TRUE(FramesUntil([&] { return Controller().m_timePlay >= 12.0f; }));
    // Kept because the loop may stop a little past 12 s, and the hit and the revive change the
    // clock.
    const float died = Controller().m_timePlay;
    Controller().m_lives = 1;
    Controller().PlayerHit();
    Controller().ReviveGame();
    EXPECT_TRUE(MusicPlaying());
    // The clock goes back five seconds and the song trails it by five more. A death at 12 s gives
    // a clock of 7 and a song position of 2.
    EXPECT_NEAR(MusicTime(), died - 10.0f, 1e-4);
    EXPECT_EQ(Controller().indexNode, 0); // 1.0 s: the last note before the rewound clock of 7 s
    EXPECT_NEAR(Controller().m_timePlay, died - 5.0f, 1e-4);
}

// The reward of a revive video comes through the main-thread queue, which runs before the controller's step in
// its frame. The run goes on from the next frame, as a fresh run starts on the frame after its touch: the
// song keeps to the clock exactly as in a fresh run, whether it waits for its start or is sought back.
void SnowGamePlayManagerTest::ExpectTheSongToKeepToTheClockAfterAReviveAt(float deathClock, bool songWaitsForItsStart)
{
    Nuvari::Utils::DoOnMainThread::Instance()->Initial(); // made before the run, so it runs first
    StartRun({{1.0f, 72}, {9.0f, 72}, {30.0f, 72}});
    RunUntilPlaying();
    // Collects the starts of the song in order: index 0 is the fresh start, index 1 the one after
    // the revive.
    const auto musicPlays = [this] {
        std::vector<nlohmann::json> plays;
        for (const auto& music : Events("music"))
            if (music["action"] == "play") plays.push_back(music);
        return plays;
    };
    ASSERT_TRUE(FramesUntil([&] { return MusicPlaying(); }));
    const double freshStart = musicPlays().at(0)["clock"].get<double>();
    Frames(30);
    // The lead of the clock over the song in an undisturbed run, about five seconds. It is the
    // measure for the revived run, so both are taken 30 frames after the music is heard.
    const double freshLead = Controller().m_timePlay - MusicTime();

    ASSERT_TRUE(FramesUntil([&] { return Controller().m_timePlay >= deathClock; }));
    Controller().m_lives = 1;
    Controller().PlayerHit();
    // Some frames pass on the revive page before the reward arrives, as they would with a video.
    Frames(3);
    // Queued and not called directly, so the revive happens at the queue's turn within a frame.
    Nuvari::Utils::DoOnMainThread::QueueOnMainThread([this] { Controller().ReviveGame(); });
    ASSERT_TRUE(FramesUntil([&] { return MusicPlaying(); }));
    if (songWaitsForItsStart)
        EXPECT_NEAR(musicPlays().at(1)["clock"].get<double>(), freshStart, 1e-4) << "the song starts on its frame";
    Frames(30);
    EXPECT_NEAR(Controller().m_timePlay - MusicTime(), freshLead, 1e-4);
}

TEST_F(SnowGamePlayManagerTest, AReviveBeforeTheSongsStartStartsItOnTheFrameAFreshRunDoes)
{
    // 7 - 5 = 2 lies before the song's start at 5, so the song has to wait again.
    ExpectTheSongToKeepToTheClockAfterAReviveAt(7.0f, true);
}

TEST_F(SnowGamePlayManagerTest, AReviveThatSeeksTheSongBackKeepsItToTheClockAsAFreshRunDoes)
{
    // 12 - 5 = 7 lies after the song's start, so the song is sought back and plays at once.
    ExpectTheSongToKeepToTheClockAfterAReviveAt(12.0f, false);
}

TEST_F(SnowGamePlayManagerTest, LosingTheLastLifeAfterTheLastSpawnResumesFromTheLastNote)
{
    StartRun({{0.5f, 72}, {1.0f, 72}});
    RunUntilPlaying();
    // Both notes have spawned, so the index is past the end of the chart.
    ASSERT_TRUE(FramesUntil([&] { return Controller().indexNode == 2; }));
    Controller().m_timePlay = 40.0f; // long after every note: the search starts at the last one
    Controller().m_lives = 1;
    Controller().PlayerHit();
    EXPECT_EQ(Controller().nodeRevive, 1);
    Controller().ReviveGame();
    engine.RunFrame();
    // The last note spawned again in that one frame and moved the index past the end once more.
    EXPECT_EQ(Controller().indexNode, 2);
    EXPECT_EQ(Events("spawn").back()["note"], 1);
    // The end of the song was cancelled with the other routines and starts again with that spawn.
    for (int i = 0; i < 60 * 6 && Controller().m_gameState == GameState::PLAYING; ++i) engine.RunFrame();
    // One more frame lets the controller act on the state the loop stopped at.
    engine.RunFrame();
    EXPECT_TRUE(Controller().tempOver);
}

TEST_F(SnowGamePlayManagerTest, ARestartWithinThreeSecondsOfTheSceneOnlyHidesTheResultPage)
{
    StartRun({{1.0f, 72}});
    int replays = 0;
    // Counts the restarts asked for.
    run->Flow().onReplay = [&] { ++replays; };
    engine.RunFrame();
    run->Pages()->EnableGameComplete(true);
    Controller().ResetGame();
    EXPECT_EQ(replays, 0);
    EXPECT_FALSE(run->Pages()->IsGameCompleteEnabled());
    // With the frame above this makes 181 frames, just over three seconds.
    Frames(180);
    Controller().ResetGame();
    EXPECT_EQ(replays, 1);
    Controller().ResetGame();
    // The restart was already asked for, so another call does not ask again.
    EXPECT_EQ(replays, 1);
}

TEST_F(SnowGamePlayManagerTest, AMissingChartShowsTheLoadFailureOnceAndLoadsWhenTheFileArrives)
{
    const std::vector<GeneratedChart::Note> notes{{1.0f, 72}, {2.0f, 73}};
    // The last argument leaves the chart file unwritten, while the song and its audio are there.
    StartRun(notes, {AutoplayMode::Kind::Perfect}, 2, false);
    Frames(60 * 4);
    EXPECT_EQ(Controller().m_gameState, GameState::LOADING);
    EXPECT_EQ(run->Pages()->LoadFailedMessage(), SnowGamePlayManager::LOAD_FAILED_MESSAGE);
    EXPECT_EQ(CountErrors("This song could not be loaded"), 1);
    EXPECT_EQ(CountErrors("Size Of File"), 1); // looked for once, not every frame
    EXPECT_TRUE(run->Pages()->IsLoadingEnabled());

    // The name has to match the one StartRun builds from song id 2. The run is not started again;
    // it picks the file up by itself.
    WriteData("Generated_02.bin", GeneratedChart::Make(notes));
    RunUntilPlaying();
    EXPECT_EQ(run->Pages()->LoadFailedMessage(), "");
    EXPECT_EQ(Controller().m_nodeData.size(), 2u);
}

TEST_F(SnowGamePlayManagerTest, ABrokenChartIsDecryptedOnce)
{
    StartRun({}, {AutoplayMode::Kind::Perfect}, 2, false);
    WriteData("Generated_02.bin", std::vector<std::uint8_t>(64, 7));
    Frames(60 * 3);
    EXPECT_EQ(Controller().m_gameState, GameState::LOADING);
    // The file stays broken for 180 frames, so a second attempt would show up as a second error.
    EXPECT_EQ(CountErrors("did not load"), 1);
    EXPECT_EQ(run->Pages()->LoadFailedMessage(), SnowGamePlayManager::LOAD_FAILED_MESSAGE);
}

TEST_F(SnowGamePlayManagerTest, WhileTheAudioIsAwaitedTheChartIsReadOnce)
{
    const std::vector<GeneratedChart::Note> notes{{1.0f, 72}, {2.0f, 73}};
    StartRun(notes);
    // The audio has not arrived yet: the run waits on the loading page.
    SongData& song = run->OneOffCatalogue().Songs().front();
    std::shared_ptr<engine::AudioClip> clip = std::move(song.m_audioClip);
    // The clip is taken from the catalogue's song and from the audio source, since either one
    // could supply it.
    MusicManager::Instance()->audio.Get()->SetClip(nullptr);
    // The chart may have been read already, so only the reads from here on are counted.
    const int readsBefore = CountLines(lines, "Size Of File:");
    Frames(120);
    EXPECT_EQ(Controller().m_gameState, GameState::LOADING);
    EXPECT_LE(CountLines(lines, "Size Of File:") - readsBefore, 1) << "not once a frame";

    // A chart file that changes meanwhile is read again.
    WriteData("Generated_02.bin", GeneratedChart::Make({{1.0f, 72}, {2.0f, 73}, {3.0f, 74}}));
    Frames(2);
    EXPECT_EQ(Controller().m_nodeData.size(), 3u);

    // Puts the clip back into the same song entry, which is what the loading was waiting for.
    song.m_audioClip = std::move(clip);
    RunUntilPlaying();
}
} // namespace
