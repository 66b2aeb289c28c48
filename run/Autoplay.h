#pragma once

#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

class SnowGamePlayManager;

/// How the automatic player aims.
struct AutoplayMode
{
    enum class Kind
    {
        None,    // the first touch, then the finger never moves
        Perfect, // aims at every current enemy
        Random,  // aims at the current enemy with probability `p`, else at the other lane
        Keys,    // aims at every current enemy with the arrow keys only, never touching the screen
        Pad,     // aims at every current enemy with a game controller's left stick only
    };
    Kind kind = Kind::None;
    std::uint32_t seed = 0;
    double p = 1.0;

    /// "none", "perfect", "keys", "pad" or "random:SEED:P" (P from 0 to 1); an error saying what is allowed otherwise.
    static engine::Result<AutoplayMode> Parse(const std::string& text);
};

/// Plays a run by itself: it gives the first touch and keeps the finger down, aiming as its mode says.
/// It only moves the pointer, through `pointer` (the backend's input), so the game reads the aim exactly
/// as it reads a player's finger. Once the run is over (or paused) it lets go of the screen, so that the
/// pages after it take taps; a run that goes on again is touched again.
class Autoplay : public engine::Component
{
public:
    enum class PointerAction
    {
        Down,
        Move,
        Up,
    };
    using PointerSink = std::function<void(PointerAction action, engine::Vector2 position)>;
    /// Presses (`down`) or releases a key, through the backend's input.
    using KeySink = std::function<void(engine::KeyCode key, bool down)>;
    /// Moves the pad's left stick across (-1 to 1), through the backend's input.
    using StickSink = std::function<void(float x)>;

    Autoplay(AutoplayMode mode, PointerSink pointer, KeySink keys = {}, StickSink stick = {});

protected:
    void LateUpdate() override;

private:
    /// Whether to aim right at the enemy of this note.
    bool AimsRightAt(int note);
    /// Holds Left or Right, the key of the current enemy's lane.
    void SteerWithKeys();
    void HoldKey(engine::KeyCode key);
    /// Puts the stick where it aims at the current enemy; the first push starts the run.
    void SteerWithStick();
    void MoveStick(float x);
    /// Keeps the finger down while the run loads or plays, and off the screen otherwise; false when the
    /// finger is not down on a playing run.
    bool Touch(const SnowGamePlayManager& controller, engine::Vector3 player);

    AutoplayMode m_mode;
    PointerSink m_pointer;
    KeySink m_keys;
    StickSink m_stick;
    float m_stickX = 0.0f;
    engine::KeyCode m_heldKey = engine::KeyCode::None;
    std::mt19937 m_random;
    bool m_touched = false;
    bool m_down = false;
    float m_lastX = 0.0f;
    int m_decidedNote = -1;
    bool m_decision = true;
};
