/*
 * Injects pad input into the headless backend and reads its effect on aim, score and pause state
 * from the running controller. Input is checked after at least one more frame, because the frame
 * is what hands it to the game. Two tests first lift the automatic player's finger, so the aim
 * they read comes from the pad and not from a held pointer.
 */
#include "engine/core/Input.h"
#include "game/RunPause.h"
#include "tests/game/PlayTestSupport.h"

namespace
{
using engine::PadAxis;
using engine::PadButton;
using GameState = SnowGamePlayManager::GameState;

std::vector<GeneratedChart::Note> Chart()
{
    std::vector<GeneratedChart::Note> notes;
    for (int i = 0; i < 24; ++i) notes.push_back({1.0f + 0.5f * static_cast<float>(i), 72});
    return notes;
}

class PadAimTest : public PlayTest
{
protected:
    void Stick(float x) { backend.InjectPadAxis(PadAxis::LeftX, x); }
    float AimX() { return Controller().ThrowPosition().x; }
    /// A run started by the automatic player's touch, its finger lifted again.
    void PlayingWithoutFinger()
    {
        StartRun(Chart(), {});
        RunUntilPlaying();
        engine::ScriptedEvent up;
        up.kind = engine::ScriptedEvent::Kind::PointerUp;
        // The finger lifts where it already is, so the release brings no sideways movement of its
        // own.
        up.position = {engine::Input::mousePosition().x, engine::Input::mousePosition().y};
        backend.Inject(up);
        engine.RunFrame();
    }
};

TEST_F(PadAimTest, TheStickAimsAcrossTheRoadAndTheAimStaysWhenItIsLetGo)
{
    PlayingWithoutFinger();
    struct Step
    {
        float stick;
        float aim; // where the ball lands
    };
    // Full deflection is 6 units and the scale is linear from the centre, so -0.3 gives -1.8.
    // Order matters: a step inside the rest expects the aim left by the step before it.
    const Step steps[] = {
        {0.5f, 3.0f},   {1.0f, 6.0f},   {0.0f, 6.0f}, // let go: the aim stays
        {-0.25f, 6.0f},                               // within the rest, no aim
        {-0.3f, -1.8f}, {-1.0f, -6.0f}, {0.1f, -6.0f},
    };
    for (const Step& step : steps)
    {
        Stick(step.stick);
        Frames(2);
        EXPECT_NEAR(AimX(), step.aim, 0.01f) << "stick " << step.stick;
    }
    // The d-pad steps lane by lane as the arrow keys do.
    backend.PressPadButton(PadButton::DPadRight);
    // The table left the aim at -6, and a single press has to bring it to LANE_X.
    Frames(1);
    EXPECT_NEAR(AimX(), SnowGamePlayManager::LANE_X, 0.01f);
}

TEST_F(PadAimTest, TheFirstPushOfTheStickStartsTheRunAndTheStickAloneScoresEveryThrow)
{
    StartRun(Chart(), {AutoplayMode::Kind::Pad});
    RunUntilPlaying();
    // No pointer is down, so the start came from the stick.
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(FramesUntil([&] { return Controller().tempOver; }));
    EXPECT_EQ(Controller().m_score, Controller().maxScore);
}

TEST_F(PadAimTest, StartPausesAndResumesAndUnpluggingThePadInUsePauses)
{
    PlayingWithoutFinger();
    backend.PressPadButton(PadButton::Start);
    Frames(2);
    ASSERT_EQ(Controller().m_gameState, GameState::PAUSE);
    backend.PressPadButton(PadButton::Start);
    Frames(1);
    EXPECT_TRUE(RunPause::Current()->IsResuming());
    // Three seconds of count at 60 frames a second, and two frames to spare.
    Frames(60 * 3 + 2);
    ASSERT_EQ(Controller().m_gameState, GameState::PLAYING);

    engine::ScriptedEvent unplugged;
    unplugged.kind = engine::ScriptedEvent::Kind::PadRemoved;
    backend.Inject(unplugged);
    Frames(2);
    EXPECT_EQ(Controller().m_gameState, GameState::PAUSE);
}
} // namespace
