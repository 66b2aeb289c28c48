/*
 * Polls the arrow keys and A/D as two aim sides, keeping no state between frames.
 */
#include "game/KeyboardAim.h"

#include "engine/core/Input.h"

using engine::Input;
using engine::KeyCode;

namespace
{
bool Held(KeyCode key)
{
    return Input::GetKey(key) || Input::GetKeyDown(key);
}

bool Down(KeyCode left, KeyCode right)
{
    return Input::GetKeyDown(left) || Input::GetKeyDown(right);
}
} // namespace

int KeyboardAim::PressedSide()
{
    // Opposite sides pressed in one frame give 1 - 1 = 0; Right and D together still give 1, not
    // 2.
    return (Down(KeyCode::RightArrow, KeyCode::D) ? 1 : 0) - (Down(KeyCode::LeftArrow, KeyCode::A) ? 1 : 0);
}

bool KeyboardAim::AnyHeld()
{
    return Held(KeyCode::LeftArrow) || Held(KeyCode::A) || Held(KeyCode::RightArrow) || Held(KeyCode::D);
}

bool KeyboardAim::AnyDown()
{
    return Down(KeyCode::LeftArrow, KeyCode::A) || Down(KeyCode::RightArrow, KeyCode::D);
}
