/*
 * Turns the backend's events into the input state that the inline getters read from
 * detail::g_input. BeginFrame has to run before a frame's events arrive: it wipes the one-frame
 * flags, while held keys, buttons and stick positions carry over. Keyboard keys and the mapped pad
 * buttons meet in KeyDown and KeyUp, which derive presses and releases from changes of the held
 * state. Key claims live in two places that must change together: a counter per key, which hides
 * the key from the ordinary getters, and an ordered list, which decides which claim reads it.
 */
#include "engine/core/Input.h"

#include "engine/core/EngineProcessState.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine
{
namespace detail
{
InputState g_input;
} // namespace detail

namespace
{
/// The live claims, oldest first.
std::vector<std::pair<KeyCode, std::uint64_t>>& Claims()
{
    static auto& claims = ModuleState().Hold<std::vector<std::pair<KeyCode, std::uint64_t>>>();
    return claims;
}
// Not set back by Reset, so a claim that outlives a reset can't match the list entry of a later
// claim on the same key.
std::uint64_t g_nextClaim = 0;
} // namespace

void Input::BeginFrame()
{
    auto& in = detail::g_input;
    in.pointerDown = false;
    in.pointerUp = false;
    in.scrollDelta = {};
    in.droppedFiles.clear();
    in.keyDown.fill(false);
    in.keyUp.fill(false);
    in.anyKeyDown = false;
    in.text.clear();
    in.padDown.fill(false);
    // Copied before new events change padAxis, so a reader can spot a crossing: 0.1 before and 0.6
    // now passes a threshold of 0.5 once.
    in.padAxisBefore = in.padAxis;
    in.padLost = false;
}

void Input::OnTextInput(std::string_view text)
{
    detail::g_input.text += text;
}

void Input::OnPointerDown(Vector2 position)
{
    auto& in = detail::g_input;
    Used(InputDevice::Pointer);
    in.pointerPosition = position;
    if (!in.pointerHeld) in.pointerDown = true;
    in.pointerHeld = true;
}

void Input::OnPointerMove(Vector2 position)
{
    auto& in = detail::g_input;
    // A report that repeats the old position doesn't count as use, so it leaves the last device as
    // it was.
    if (position.x != in.pointerPosition.x || position.y != in.pointerPosition.y) Used(InputDevice::Pointer);
    in.pointerPosition = position;
}

void Input::OnPointerUp(Vector2 position)
{
    auto& in = detail::g_input;
    in.pointerPosition = position;
    // After ReleaseAll has already reported the release, the real one arriving later finds nothing
    // held and isn't reported again.
    if (in.pointerHeld) in.pointerUp = true;
    in.pointerHeld = false;
}

std::vector<std::string> Input::TakeDroppedFiles()
{
    return std::exchange(detail::g_input.droppedFiles, {});
}

void Input::OnFileDropped(std::string path)
{
    detail::g_input.droppedFiles.push_back(std::move(path));
}

void Input::OnScroll(Vector2 delta)
{
    detail::g_input.scrollDelta += delta;
}

void Input::OnKeyDown(KeyCode key)
{
    if (Index(key) != 0) Used(InputDevice::Keyboard);
    KeyDown(key);
}

void Input::OnKeyUp(KeyCode key)
{
    KeyUp(key);
}

namespace
{
/// The keys the pad's buttons stand for.
KeyCode KeyOf(PadButton button)
{
    switch (button)
    {
    case PadButton::A: return KeyCode::Return;
    case PadButton::B: return KeyCode::Escape;
    case PadButton::DPadUp: return KeyCode::UpArrow;
    case PadButton::DPadDown: return KeyCode::DownArrow;
    case PadButton::DPadLeft: return KeyCode::LeftArrow;
    case PadButton::DPadRight: return KeyCode::RightArrow;
    default: return KeyCode::None;
    }
}
} // namespace

void Input::OnPadButton(PadButton button, bool down)
{
    auto& in = detail::g_input;
    const std::size_t i = PadIndex(button);
    if (i == 0) return;
    Used(InputDevice::Pad);
    if (down && !in.padHeld[i]) in.padDown[i] = true;
    in.padHeld[i] = down;
    // Calls KeyDown rather than OnKeyDown, which would record the keyboard as the last device.
    if (const KeyCode key = KeyOf(button); key != KeyCode::None) down ? KeyDown(key) : KeyUp(key);
}

void Input::OnPadAxis(PadAxis axis, float value)
{
    auto& in = detail::g_input;
    const float v = value < -1.0f ? -1.0f : value > 1.0f ? 1.0f : value;
    // The sticks rest near the middle, never exactly on it: only a real push counts as using the pad.
    constexpr float USED = 0.25f;
    if (v > USED || v < -USED) Used(InputDevice::Pad);
    in.padAxis[AxisIndex(axis)] = v;
}

void Input::OnPadAdded()
{
    ++detail::g_input.pads;
}

void Input::OnPadRemoved(bool wasInUse)
{
    auto& in = detail::g_input;
    if (in.pads > 0) --in.pads;
    if (!wasInUse) return;
    in.padLost = true;
    // Its held buttons never report their release.
    for (std::size_t i = 1; i < in.padHeld.size(); ++i)
        if (in.padHeld[i]) OnPadButton(static_cast<PadButton>(i), false);
    // Otherwise a stick pushed while the pad was unplugged would keep its last value.
    in.padAxis.fill(0.0f);
}

void Input::KeyDown(KeyCode key)
{
    auto& in = detail::g_input;
    const std::size_t i = Index(key);
    if (i == 0) return;
    if (!in.keyHeld[i])
    {
        in.keyDown[i] = true; // key repeat of a held key is not a new press
        in.anyKeyDown = true;
    }
    in.keyHeld[i] = true;
}

void Input::KeyUp(KeyCode key)
{
    auto& in = detail::g_input;
    const std::size_t i = Index(key);
    if (i == 0) return;
    if (in.keyHeld[i]) in.keyUp[i] = true;
    in.keyHeld[i] = false;
}

void Input::ReleaseAll()
{
    auto& in = detail::g_input;
    if (in.pointerHeld) in.pointerUp = true;
    in.pointerHeld = false;
    for (std::size_t i = 0; i < in.keyHeld.size(); ++i)
    {
        if (in.keyHeld[i]) in.keyUp[i] = true;
        in.keyHeld[i] = false;
    }
    in.padHeld.fill(false);
}

bool Input::TakeKeyDown(KeyCode key)
{
    if (!GetKeyDown(key)) return false;
    TakePress(key);
    return true;
}

void Input::TakePress(KeyCode key)
{
    auto& in = detail::g_input;
    // keyHeld stays set, so repeats of the still pressed key don't count as a new press.
    in.keyDown[Index(key)] = false;
    in.keyUp[Index(key)] = false;
    // Searched again because another key may have gone down too: with Escape and Space pressed in
    // one frame, taking Escape leaves this true.
    in.anyKeyDown = std::find(in.keyDown.begin(), in.keyDown.end(), true) != in.keyDown.end();
}

void Input::Reset()
{
    const Vector2 keep = detail::g_input.pointerPosition;
    detail::g_input = {};
    detail::g_input.pointerPosition = keep;
    Claims().clear();
}

KeyClaim::KeyClaim(KeyCode key) : m_key(key), m_id(++g_nextClaim)
{
    Claims().emplace_back(key, m_id);
    ++detail::g_input.claims[Input::Index(key)];
}

KeyClaim::~KeyClaim()
{
    auto& claims = Claims();
    // A reset zeroes the counters as well as the list. Decrementing without an entry would leave
    // -1, and the next claim would raise that only to 0, which reads as unclaimed.
    const auto mine = std::find(claims.begin(), claims.end(), std::make_pair(m_key, m_id));
    // Gone already when the input was reset meanwhile (a new engine).
    if (mine == claims.end()) return;
    claims.erase(mine);
    --detail::g_input.claims[Input::Index(m_key)];
    Input::TakePress(m_key);
}

bool KeyClaim::GetKeyDown() const
{
    // Reads the raw flag, since Input::GetKeyDown reports a claimed key as not pressed.
    if (!detail::g_input.keyDown[Input::Index(m_key)]) return false;
    const auto& claims = Claims();
    // Searches from the back, skipping claims of other keys. With Escape as 1, Return as 2 and
    // Escape as 3, claim 3 reads Escape; once it ends, claim 1 does.
    const auto newest =
        std::find_if(claims.rbegin(), claims.rend(), [this](const auto& c) { return c.first == m_key; });
    return newest != claims.rend() && newest->second == m_id;
}

bool KeyClaim::TakeKeyDown()
{
    if (!GetKeyDown()) return false;
    Input::TakePress(m_key);
    return true;
}

} // namespace engine
