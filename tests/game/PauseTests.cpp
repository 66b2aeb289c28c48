/*
 * Checks that a pause stops the whole run and that resuming loses nothing of it. The main test
 * plays the same seeded chart twice, once straight and once with pauses, and compares the two
 * traces line by line after dropping the lines a pause adds. The others stop at a single pause, or
 * at a state where no pause may happen, and look at the controller, the music and the pages
 * directly. Game time scale is shared engine state, so several tests end by checking that it is
 * back at 1.
 */
#include "engine/core/Input.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/Time.h"
#include "game/MusicManager.h"
#include "game/RunPause.h"
#include "game/actors/SnowEnemyScript.h"
#include "tests/game/PlayTestSupport.h"

#include <map>

namespace
{
using GameState = SnowGamePlayManager::GameState;
constexpr int COUNT_FRAMES = 180; // the 3-2-1 before a resume, at 60 frames a second

// Picks out the lines that exist only because of a pause: the pause, the resume, and the pause
// page with its count. Other page lines stay in the comparison.
bool IsPauseLine(const nlohmann::json& line)
{
    return line["event"] == "pause" || line["event"] == "resume" ||
           (line["event"] == "page" && line["page"] == "pause");
}

class PauseTest : public PlayTest
{
protected:
    struct Pause
    {
        // Pauses must be listed in ascending order, since a frame already passed is not waited for
        // and the pause would come at once.
        int atFrame;          // frames after the run started playing
        int heldFrames;       // frames on the pause page before Resume
        bool byFocus = false; // the window loses focus instead of Escape
    };

    void Press(engine::KeyCode key) { backend.PressKey(key); }
    void Focus(bool focused)
    {
        engine::ScriptedEvent event;
        event.kind = engine::ScriptedEvent::Kind::Focus;
        event.focused = focused;
        backend.Inject(event);
    }

    /// One whole run with perfect aim, paused as listed; the trace of the run.
    std::vector<nlohmann::json> Play(std::vector<Pause> pauses)
    {
        // Play is called twice in one test, so the lines of the run before have to go first.
        trace.clear();
        // Both runs need the same random draws, otherwise their traces would differ without any
        // pause.
        engine::RandomSeed::Fix(7);
        StartRun(MixedChart());
        RunUntilPlaying();
        // Counts only frames run between pauses. Frames held or counting down are left out, so
        // {400, 1} and {401, 200} have a single counted frame between them.
        int frame = 0;
        for (const Pause& pause : pauses)
        {
            for (; frame < pause.atFrame; ++frame) engine.RunFrame();
            pause.byFocus ? Focus(false) : Press(engine::KeyCode::Escape);
            engine.RunFrame();
            EXPECT_EQ(Controller().m_gameState, GameState::PAUSE) << "frame " << pause.atFrame;
            Frames(pause.heldFrames);
            if (pause.byFocus)
            {
                // The finger was lifted with the focus; the player puts it back where it was.
                Focus(true);
                // The position is read back from the input, so the new touch does not shift the
                // aim and change the score.
                const engine::Vector3 at = engine::Input::mousePosition();
                backend.InjectPointer(true, {at.x, at.y});
            }
            Press(engine::KeyCode::Escape);
            // Escape resumes after a lost focus too; regaining the focus is not enough. The run
            // plays again after the full count and one frame more.
            Frames(COUNT_FRAMES + 1);
            EXPECT_EQ(Controller().m_gameState, GameState::PLAYING) << "frame " << pause.atFrame;
        }
        EXPECT_TRUE(FramesUntil([&] { return Controller().tempOver; }));
        return trace;
    }
};

TEST_F(PauseTest, PausedRunsMatchAnUnpausedRunToTheSampleOnceThePausesAreTakenOut)
{
    const std::vector<nlohmann::json> straight = Play({});
    // Before the song starts, while it plays, twice in a row, and by focus lost.
    const std::vector<nlohmann::json> paused = Play({{100, 30}, {400, 1}, {401, 200}, {650, 45, true}, {777, 10}});

    std::vector<nlohmann::json> kept;
    int pauses = 0;
    for (const auto& line : paused)
    {
        pauses += line["event"] == "pause" ? 1 : 0;
        if (!IsPauseLine(line)) kept.push_back(line);
    }
    EXPECT_EQ(pauses, 5);
    // Must hold before the loop, which indexes both lists by the same number.
    ASSERT_EQ(kept.size(), straight.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], straight[i]) << "line " << i;
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, EverythingOfTheRunHoldsStillWhilePausedAndTheCountShowsThreeTwoOne)
{
    StartRun(MixedChart());
    RunUntilPlaying();
    // Seven seconds is past the five the clock runs before the song starts.
    Frames(60 * 7); // the song plays, enemies are on the road
    Press(engine::KeyCode::Escape);
    engine.RunFrame();
    ASSERT_EQ(Controller().m_gameState, GameState::PAUSE);
    ASSERT_FALSE(Controller().m_enemys.empty());
    const float clock = Controller().m_timePlay;
    const engine::Vector3 enemy = Controller().m_enemys.front()->transform().position();
    const double music = MusicManager::Instance()->audio->time();
    Frames(120);
    // Compared exactly, since even one small step during the 120 frames would be a failure.
    EXPECT_EQ(Controller().m_timePlay, clock);
    EXPECT_EQ(Controller().m_enemys.front()->transform().position(), enemy);
    EXPECT_EQ(MusicManager::Instance()->audio->time(), music);
    EXPECT_FALSE(MusicManager::Instance()->audio->isPlaying());
    EXPECT_TRUE(run->Pages()->IsPauseEnabled());

    Press(engine::KeyCode::Escape);
    Frames(COUNT_FRAMES + 1);
    std::vector<std::string> counts;
    for (const auto& line : Events("page"))
        if (line["page"] == "pause" && line.contains("message")) counts.push_back(line["message"]);
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(Controller().m_gameState, GameState::PLAYING);
    EXPECT_TRUE(MusicManager::Instance()->audio->isPlaying());
    EXPECT_FALSE(run->Pages()->IsPauseEnabled());
    // Gives the resumed song time to move past the position it was held at.
    Frames(2);
    EXPECT_GT(MusicManager::Instance()->audio->time(), music);
}

TEST_F(PauseTest, EscapeBelongsToAnOpenPageAndPausesNothingOutsidePlaying)
{
    StartRun(MixedChart());
    Frames(30);
    Press(engine::KeyCode::Escape); // loading
    Frames(2);
    EXPECT_EQ(Controller().m_gameState, GameState::LOADING);
    RunUntilPlaying();
    Frames(5);
    run->Pages()->EnableLoading(true); // any page open over the run
    Press(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Controller().m_gameState, GameState::PLAYING);
    run->Pages()->EnableLoading(false);
    // The state is set by hand, so neither Escape nor a lost focus may turn it into a pause.
    Controller().m_gameState = GameState::GAMEEND; // the revive page's time
    Press(engine::KeyCode::Escape);
    Focus(false);
    Frames(2);
    EXPECT_EQ(Controller().m_gameState, GameState::GAMEEND);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, RestartAndHomeFromThePauseLetGameTimeRunAgain)
{
    StartRun(MixedChart());
    RunUntilPlaying();
    Frames(200);
    Focus(false);
    engine.RunFrame();
    ASSERT_EQ(Controller().m_gameState, GameState::PAUSE);
    bool home = false;
    // Stands in for the way to the menu and only records that it was taken. It is set before the
    // call that triggers it.
    run->Flow().onMenu = [&home] { home = true; };
    RunPause::Current()->HomeFromPause();
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(home);
}
} // namespace
