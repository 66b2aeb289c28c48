#pragma once

#include "foundation/Palette.h"

/// The figures' own tones (skin, hair, cheeks), beside the game's palette that the scene shares with the
/// interface.
namespace Palette
{
inline constexpr Color SKIN_LIGHT = Color::FromHex(0xFFD7B5);
inline constexpr Color SKIN_TAN = Color::FromHex(0xE8AE82);
inline constexpr Color SKIN_DEEP = Color::FromHex(0xA8704A);
inline constexpr Color HAIR_BROWN = Color::FromHex(0x6B4226);
inline constexpr Color HAIR_DARK = Color::FromHex(0x33261F);
inline constexpr Color CHEEK = Color::FromHex(0xFF9E9E);
} // namespace Palette
