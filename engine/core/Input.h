#pragma once

#include "engine/core/KeyCode.h"
#include "engine/core/PadButton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

namespace detail
{
/// What the backend reported, kept for one frame at a time.
struct InputState
{
    static constexpr std::size_t KEYS = static_cast<std::size_t>(KeyCode::Count);
    bool pointerHeld = false;
    bool pointerDown = false; // went down during this frame
    bool pointerUp = false;   // went up during this frame
    Vector2 pointerPosition;
    Vector2 scrollDelta; // wheel lines this frame, y up (away from the player)
    std::array<bool, KEYS> keyHeld{};
    std::array<bool, KEYS> keyDown{};
    std::array<bool, KEYS> keyUp{};
    bool anyKeyDown = false;
    std::array<int, KEYS> claims{};        // live KeyClaims of each key
    std::vector<std::string> droppedFiles; // paths dropped onto the window this frame
    std::string text;                      // characters typed this frame (UTF-8)
    static constexpr std::size_t BUTTONS = static_cast<std::size_t>(PadButton::Count);
    static constexpr std::size_t AXES = static_cast<std::size_t>(PadAxis::Count);
    std::array<bool, BUTTONS> padHeld{};
    std::array<bool, BUTTONS> padDown{};
    std::array<float, AXES> padAxis{};
    std::array<float, AXES> padAxisBefore{}; // at the end of the last frame
    bool padLost = false;                    // the pad in use went away during this frame
    int pads = 0;                            // game controllers plugged in
    int lastDevice = 0;                      // InputDevice
};
extern InputState g_input;
} // namespace detail

/// What the player used last, for hints that name keys or buttons.
enum class InputDevice
{
    Pointer,
    Keyboard,
    Pad,
};

/// The primary pointer (first touch or left mouse button) and the keyboard, as seen in this frame.
/// Positions are screen pixels with the origin at the bottom-left corner and y up (the backend converts).
class Input
{
public:
    /// Button 0 is the primary pointer; other buttons are never pressed.
    static bool GetMouseButtonDown(int button) { return button == 0 && detail::g_input.pointerDown; }
    static bool GetMouseButton(int button) { return button == 0 && detail::g_input.pointerHeld; }
    static bool GetMouseButtonUp(int button) { return button == 0 && detail::g_input.pointerUp; }
    /// The pointer's last known position (z is 0).
    static Vector3 mousePosition()
    {
        return {detail::g_input.pointerPosition.x, detail::g_input.pointerPosition.y, 0.0f};
    }

    /// Mouse wheel (or two-finger scroll) this frame, in lines; y positive when turned away from the player.
    static Vector2 mouseScrollDelta() { return detail::g_input.scrollDelta; }
    /// A key held by a `KeyClaim` reads as not pressed here.
    static bool GetKey(KeyCode key) { return detail::g_input.keyHeld[Index(key)] && !IsClaimed(key); }
    static bool GetKeyDown(KeyCode key) { return detail::g_input.keyDown[Index(key)] && !IsClaimed(key); }
    static bool GetKeyUp(KeyCode key) { return detail::g_input.keyUp[Index(key)] && !IsClaimed(key); }
    static bool anyKeyDown() { return detail::g_input.anyKeyDown; }

    /// The game controller in use (the last one that reported anything). Its A, B and d-pad also act as the
    /// keys Return, Escape and the arrows, so that pages and the run read them as they read the keyboard.
    static bool GetPadButton(PadButton button) { return detail::g_input.padHeld[PadIndex(button)]; }
    static bool GetPadButtonDown(PadButton button) { return detail::g_input.padDown[PadIndex(button)]; }
    /// The stick's position from -1 to 1, as the pad reports it (no dead zone).
    static float GetPadAxis(PadAxis axis) { return detail::g_input.padAxis[AxisIndex(axis)]; }
    /// The stick's position at the end of the last frame.
    static float GetPadAxisBefore(PadAxis axis) { return detail::g_input.padAxisBefore[AxisIndex(axis)]; }
    /// The pad in use was unplugged during this frame.
    static bool PadLost() { return detail::g_input.padLost; }
    static int PadCount() { return detail::g_input.pads; }
    static InputDevice LastDevice() { return static_cast<InputDevice>(detail::g_input.lastDevice); }
    /// One taker per press: true when the key went down this frame and nobody has taken this press yet (no
    /// `KeyClaim` holds the key, no one took it earlier in the frame). The caller takes it: for the rest of
    /// the frame nobody reads the key's press or release, here or through a claim.
    static bool TakeKeyDown(KeyCode key);
    /// The files and folders dropped onto the window this frame, in the order dropped; taken once.
    static std::vector<std::string> TakeDroppedFiles();
    /// The characters typed this frame, in UTF-8, as the keyboard layout makes them (empty most frames).
    static const std::string& inputString() { return detail::g_input.text; }

    // Fed by the engine from the backend's events; a press and release within one frame show as both
    // "down" and "up" in that frame.
    static void BeginFrame();
    static void OnPointerDown(Vector2 position);
    static void OnPointerMove(Vector2 position);
    static void OnPointerUp(Vector2 position);
    static void OnScroll(Vector2 delta);
    static void OnKeyDown(KeyCode key);
    static void OnKeyUp(KeyCode key);
    static void OnFileDropped(std::string path);
    static void OnTextInput(std::string_view text);
    static void OnPadButton(PadButton button, bool down);
    static void OnPadAxis(PadAxis axis, float value);
    /// A pad was plugged in (or out); `wasInUse`: the one unplugged was the pad in use.
    static void OnPadAdded();
    static void OnPadRemoved(bool wasInUse);
    /// Releases every held button and key, reporting them "up" this frame (focus lost).
    static void ReleaseAll();
    /// Forgets everything (a new engine starts).
    static void Reset();

private:
    friend class KeyClaim;
    static bool IsClaimed(KeyCode key) { return detail::g_input.claims[Index(key)] > 0; }
    /// The key's press and release of this frame are taken.
    static void TakePress(KeyCode key);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Used(InputDevice device) { detail::g_input.lastDevice = static_cast<int>(device); }
    static std::size_t PadIndex(PadButton button)
    {
        const auto i = static_cast<std::size_t>(button);
        return i < detail::InputState::BUTTONS ? i : 0;
    }
    static std::size_t AxisIndex(PadAxis axis)
    {
        const auto i = static_cast<std::size_t>(axis);
        return i < detail::InputState::AXES ? i : 0;
    }
    static std::size_t Index(KeyCode key)
    {
        const auto i = static_cast<std::size_t>(key);
        return i < detail::InputState::KEYS ? i : 0;
    }
};

/// Hands a key to one taker while the claim lives, as a phone hands its back key to whatever covers the
/// screen: everyone else reads the key as not pressed (and cannot take it), and of two claims of a key the
/// newer one holds it. A claim that ends in a frame in which its key went down takes that press along, so the
/// press that closed the taker is not read again by what lies beneath it. Presses are taken as with
/// `Input::TakeKeyDown`: one taker per press.
class KeyClaim
{
public:
    explicit KeyClaim(KeyCode key);
    ~KeyClaim();
    KeyClaim(const KeyClaim&) = delete;
    KeyClaim& operator=(const KeyClaim&) = delete;

    /// The key went down this frame and this claim holds it: it reads the press without taking it.
    bool GetKeyDown() const;
    /// GetKeyDown, and the press is taken (nobody reads it again this frame).
    bool TakeKeyDown();

private:
    KeyCode m_key;
    std::uint64_t m_id;
};

} // namespace engine
