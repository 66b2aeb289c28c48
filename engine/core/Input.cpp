#include "engine/core/Input.h"

namespace engine
{
namespace detail
{
InputState g_input;
} // namespace detail

void Input::BeginFrame()
{
    auto& in = detail::g_input;
    in.pointerDown = false;
    in.pointerUp = false;
    in.scrollDelta = {};
    in.keyDown.fill(false);
    in.keyUp.fill(false);
    in.anyKeyDown = false;
}

void Input::OnPointerDown(Vector2 position)
{
    auto& in = detail::g_input;
    in.pointerPosition = position;
    if (!in.pointerHeld) in.pointerDown = true;
    in.pointerHeld = true;
}

void Input::OnPointerMove(Vector2 position)
{
    detail::g_input.pointerPosition = position;
}

void Input::OnPointerUp(Vector2 position)
{
    auto& in = detail::g_input;
    in.pointerPosition = position;
    if (in.pointerHeld) in.pointerUp = true;
    in.pointerHeld = false;
}

void Input::OnScroll(Vector2 delta)
{
    detail::g_input.scrollDelta += delta;
}

void Input::OnKeyDown(KeyCode key)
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

void Input::OnKeyUp(KeyCode key)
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
}

void Input::Reset()
{
    const Vector2 keep = detail::g_input.pointerPosition;
    detail::g_input = {};
    detail::g_input.pointerPosition = keep;
}

} // namespace engine
