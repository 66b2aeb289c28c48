#pragma once

#include "engine/core/KeyCode.h"

#include <SDL.h>

namespace engine::sdl2
{

/// The engine's key for an SDL key; KeyCode::None for keys the game does not read. The phone's back
/// key (AC Back) arrives as Escape.
KeyCode ToKeyCode(SDL_Keycode key);

} // namespace engine::sdl2
