#include "engine/core/Input.h"
#include "game/KeyboardAim.h"
#include "tests/game/PlayTestSupport.h"

namespace
{
using engine::KeyCode;
using GameState = SnowGamePlayManager::GameState;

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
        up.position = {engine::Input::mousePosition().x, engine::Input::mousePosition().y};
        backend.Inject(up);
        engine.RunFrame();
    }
    float AimX() { return Controller().ThrowPosition().x; }
    /// Frames the key must be held before the aim passes `x` (it moves the way the key points).
    int FramesToReach(KeyCode key, float x)
    {
        Key(key, true);
        int frames = 0;
        const bool right = key == KeyCode::RightArrow || key == KeyCode::D;
        while (frames < 120 && (right ? AimX() < x : AimX() > x))
        {
            engine.RunFrame();
            ++frames;
        }
        Key(key, false);
        engine.RunFrame();
        return frames;
    }
};

TEST_F(KeyboardAimTest, HeldKeysMoveTheAimFromLaneToLaneInAboutASeventhOfASecondAndReleaseLeavesIt)
{
    PlayingWithoutFinger();
    EXPECT_NEAR(AimX(), 0.0f, 1e-3f);
    const int toRight = FramesToReach(KeyCode::D, KeyboardAim::LANE_AIM_X);
    EXPECT_GE(toRight, 3);
    EXPECT_LE(toRight, 6); // half a lane change from the middle
    const float held = AimX();
    Frames(30);
    EXPECT_EQ(AimX(), held);
    const int across = FramesToReach(KeyCode::LeftArrow, -KeyboardAim::LANE_AIM_X);
    EXPECT_GE(across, 8);
    EXPECT_LE(across, 10); // 0.15 s at 60 frames a second
    FramesToReach(KeyCode::A, -7.0f);
    EXPECT_EQ(AimX(), -SnowGamePlayManager::AIM_LIMIT_X);
    // The aim stays within reach: turning back moves it at once.
    FramesToReach(KeyCode::RightArrow, -5.0f);
    EXPECT_LT(AimX(), -4.0f);
}

TEST_F(KeyboardAimTest, AFingerOnTheScreenWinsOverTheKeysAndBothMixInOneRun)
{
    PlayingWithoutFinger();
    FramesToReach(KeyCode::RightArrow, 2.0f);
    const engine::Vector3 player = Controller().PlayerScreenPosition();
    backend.InjectPointer(true, {player.x - 100.0f, player.y});
    Key(KeyCode::RightArrow, true);
    Frames(10);
    EXPECT_LT(AimX(), 0.0f);
    Key(KeyCode::RightArrow, false);
}

TEST_F(KeyboardAimTest, TheFirstKeyPressStartsTheRun)
{
    StartRun(Chart(), {AutoplayMode::Kind::Keys});
    RunUntilPlaying();
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(FramesUntil([&] { return Controller().tempOver; }));
    EXPECT_EQ(Controller().m_score, Controller().maxScore);
}
} // namespace
