/*
 * Plays runs with injected key and pointer events, and checks where the keys put the aim and
 * whether they can win a run. The aim is read back as the x of the controller's throw position.
 * Injected events count only once a frame has run, so each press, release or touch needs a frame
 * before its effect is checked. A finger on the screen overrides the keys, which is why tests of
 * the keys lift the starting finger first.
 */
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/KeyboardAim.h"
#include "tests/game/PlayTestSupport.h"

namespace
{
using engine::KeyCode;
using GameState = SnowGamePlayManager::GameState;

// Twelve notes half a second apart, the last at 1.0 + 0.5 * 11 = 6.5 s.
std::vector<GeneratedChart::Note> Chart()
{
    std::vector<GeneratedChart::Note> notes;
    for (int i = 0; i < 12; ++i) notes.push_back({1.0f + 0.5f * static_cast<float>(i), 72});
    return notes;
}

class KeyboardAimTest : public PlayTest
{
protected:
    void Key(KeyCode key, bool down) { backend.InjectKey(key, down); }
    /// A run started by the automatic player's touch, its finger lifted again.
    void PlayingWithoutFinger()
    {
        StartRun(Chart(), {});
        RunUntilPlaying();
        engine::ScriptedEvent up;
        up.kind = engine::ScriptedEvent::Kind::PointerUp;
        // Lifts the finger where it already is, so that the release does not move the pointer as
        // well.
        up.position = {engine::Input::mousePosition().x, engine::Input::mousePosition().y};
        backend.Inject(up);
        engine.RunFrame();
    }
    float AimX() { return Controller().ThrowPosition().x; }
    /// Presses `key` and holds it for `frames` frames.
    void Hold(KeyCode key, int frames)
    {
        // The key is still down on return; the caller releases it when the test needs that.
        Key(key, true);
        Frames(frames);
    }
};

TEST_F(KeyboardAimTest, APressPutsTheAimOnItsLaneWhereHoldingKeepsItAndAReleaseLeavesIt)
{
    PlayingWithoutFinger();
    EXPECT_NEAR(AimX(), 0.0f, 1e-3f);
    struct Step
    {
        KeyCode key;
        float lane;
    };
    // Each key, from either lane and from the lane it names.
    const Step steps[] = {{KeyCode::RightArrow, 3.5f}, {KeyCode::D, 3.5f},         {KeyCode::LeftArrow, -3.5f},
                          {KeyCode::A, -3.5f},         {KeyCode::D, 3.5f},         {KeyCode::RightArrow, 3.5f},
                          {KeyCode::A, -3.5f},         {KeyCode::LeftArrow, -3.5f}};
    for (const Step& step : steps)
    {
        // A single frame must be enough, since the aim jumps to the lane rather than sliding
        // there. The 60 frames after it would show any drift past the lane.
        Hold(step.key, 1);
        EXPECT_NEAR(AimX(), step.lane, 1e-3f) << "at once";
        Frames(60);
        EXPECT_NEAR(AimX(), step.lane, 1e-3f) << "held, it stays on the lane";
        Key(step.key, false);
        Frames(10);
        EXPECT_NEAR(AimX(), step.lane, 1e-3f) << "released, it stays too";
    }
}

TEST_F(KeyboardAimTest, HoldingTheKeyOfTheEnemiesLaneScoresEveryThrow)
{
    // Notes 0.25 s apart never change lanes: every enemy comes on the right.
    std::vector<GeneratedChart::Note> notes;
    for (int i = 0; i < 8; ++i) notes.push_back({1.0f + 0.25f * static_cast<float>(i), 72});
    StartRun(notes, {AutoplayMode::Kind::None});
    RunUntilPlaying();
    engine::ScriptedEvent up;
    up.kind = engine::ScriptedEvent::Kind::PointerUp;
    backend.Inject(up);
    // Pressed once and never released, so the same aim has to serve all eight enemies.
    Hold(KeyCode::RightArrow, 1);
    EXPECT_TRUE(FramesUntil([&] { return Controller().tempOver; }));
    // The score equals the maximum only if no throw was lost.
    EXPECT_EQ(Controller().m_score, Controller().maxScore);
}

TEST_F(KeyboardAimTest, AFingerOnTheScreenWinsOverTheKeysAndBothMixInOneRun)
{
    PlayingWithoutFinger();
    // Puts the aim on the right lane by key first, so the finger has to take it over from there.
    Hold(KeyCode::RightArrow, 1);
    Key(KeyCode::RightArrow, false);
    Frames(2);
    const engine::Vector3 player = Controller().PlayerScreenPosition();
    // The finger goes 100 pixels left of the player. The left key, held at the same time, would by
    // itself put the aim at -3.5.
    backend.InjectPointer(true, {player.x - 100.0f, player.y});
    Hold(KeyCode::LeftArrow, 10);
    // The aim grows in proportion to the finger's distance and reaches AIM_LIMIT_X at AimRadius
    // pixels. With a radius of 200 and a limit of 4, for example, -100 pixels would give -2.
    EXPECT_NEAR(AimX(),
                -100.0f * SnowGamePlayManager::AIM_LIMIT_X /
                    SnowGamePlayManager::AimRadius(engine::Camera::main()->pixelWidth()),
                0.05f);
    Key(KeyCode::LeftArrow, false);
}

TEST_F(KeyboardAimTest, TheFirstKeyPressStartsTheRun)
{
    StartRun(Chart(), {AutoplayMode::Kind::Keys});
    RunUntilPlaying();
    // No pointer button is down while the run is playing, so it was not a held touch that started
    // it.
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(FramesUntil([&] { return Controller().tempOver; }));
    EXPECT_EQ(Controller().m_score, Controller().maxScore);
}
} // namespace
