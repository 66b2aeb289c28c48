/*
 * Translates SDL key codes into the engine's keys: letters, digits and F1 to F12 by arithmetic on
 * their ranges, the rest through a switch where two SDL keys may share one engine key.
 */
#include "engine/backends/sdl2/video/SdlKeyMap.h"

namespace engine::sdl2
{

namespace
{
KeyCode Offset(KeyCode first, int steps)
{
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}
} // namespace

KeyCode ToKeyCode(SDL_Keycode key)
{
    // Each range is contiguous in SDL, so the distance from its first key carries over: SDLK_c is
    // 2 past SDLK_a and gives KeyCode::A plus 2. KeyCode must keep the matching runs in the same
    // order.
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::Shift;
    default: return KeyCode::None;
    }
}

} // namespace engine::sdl2
