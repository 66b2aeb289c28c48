#include "game/KeyboardAim.h"

#include "engine/core/Input.h"

#include <algorithm>

using engine::Input;
using engine::KeyCode;

namespace
{
bool Held(KeyCode key)
{
    return Input::GetKey(key) || Input::GetKeyDown(key);
}

bool LeftHeld()
{
    return Held(KeyCode::LeftArrow) || Held(KeyCode::A);
}

bool RightHeld()
{
    return Held(KeyCode::RightArrow) || Held(KeyCode::D);
}
} // namespace

int KeyboardAim::Direction()
{
    return (RightHeld() ? 1 : 0) - (LeftHeld() ? 1 : 0);
}

bool KeyboardAim::AnyHeld()
{
    return LeftHeld() || RightHeld();
}

bool KeyboardAim::AnyDown()
{
    for (KeyCode key : {KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D})
        if (Input::GetKeyDown(key)) return true;
    return false;
}

float KeyboardAim::Step(float touchX, float playerX, float radius, float aimLimitX, int direction, float seconds)
{
    const float pixelsPerSecond = SPEED * radius / aimLimitX;
    const float moved = touchX + static_cast<float>(direction) * pixelsPerSecond * seconds;
    // Beyond the aim's reach the landing point no longer moves: keep the aim where a release turns it back.
    return std::clamp(moved, playerX - radius, playerX + radius);
}
