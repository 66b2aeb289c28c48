#pragma once

#include "engine/math/Color.h"

/// The game's colours, shared by the interface pictures (assets/ui/palette.json) and the 3D figures, so
/// that the scene and the screens look like one game. Figure-only tones (skin, hair, wood) at the end.
namespace Palette
{
using engine::Color;

inline constexpr Color INK = Color::FromHex(0x2B3A67);
inline constexpr Color INK_SOFT = Color::FromHex(0x5A6B94);
inline constexpr Color WHITE = Color::FromHex(0xFFFFFF);
inline constexpr Color CREAM = Color::FromHex(0xFFF9EE);
inline constexpr Color SHADOW = Color::FromHex(0x1B2447);
inline constexpr Color SNOW = Color::FromHex(0xF4F9FF);
inline constexpr Color ICE_50 = Color::FromHex(0xEAF5FF);
inline constexpr Color ICE_100 = Color::FromHex(0xD3EBFC);
inline constexpr Color ICE_300 = Color::FromHex(0xA3D4F5);
inline constexpr Color ICE_500 = Color::FromHex(0x62B6EC);
inline constexpr Color ICE_700 = Color::FromHex(0x3586C8);
inline constexpr Color SAND = Color::FromHex(0xF7E1AE);
inline constexpr Color SAND_DARK = Color::FromHex(0xE6C07C);
inline constexpr Color TURQUOISE = Color::FromHex(0x34CACB);
inline constexpr Color SEA = Color::FromHex(0x1A9DB8);
inline constexpr Color CORAL = Color::FromHex(0xFF8066);
inline constexpr Color LEAF = Color::FromHex(0x86D86F);
inline constexpr Color GRASS = Color::FromHex(0x54B55E);
inline constexpr Color FOREST = Color::FromHex(0x2E7D5B);
inline constexpr Color DUSK_ORANGE = Color::FromHex(0xFF9A5C);
inline constexpr Color DUSK_PINK = Color::FromHex(0xF9738A);
inline constexpr Color DUSK_VIOLET = Color::FromHex(0x7E5BC2);
inline constexpr Color GOLD_LIGHT = Color::FromHex(0xFFE88F);
inline constexpr Color GOLD = Color::FromHex(0xFFC83A);
inline constexpr Color GOLD_DARK = Color::FromHex(0xE8940F);
inline constexpr Color HEART = Color::FromHex(0xF2475C);
inline constexpr Color HEART_DARK = Color::FromHex(0xBE2A47);
inline constexpr Color GEM_PINK = Color::FromHex(0xFF5FAA);
inline constexpr Color GEM_VIOLET = Color::FromHex(0x9C6CFF);
inline constexpr Color GREEN = Color::FromHex(0x5BC95A);
inline constexpr Color GREEN_DARK = Color::FromHex(0x379A43);
inline constexpr Color BLUE = Color::FromHex(0x40A5F2);
inline constexpr Color BLUE_DARK = Color::FromHex(0x2375C2);
inline constexpr Color ORANGE = Color::FromHex(0xFF9F2F);
inline constexpr Color ORANGE_DARK = Color::FromHex(0xD7721B);
inline constexpr Color GREY_LIGHT = Color::FromHex(0xDCE1E8);
inline constexpr Color GREY = Color::FromHex(0xBAC2CD);
inline constexpr Color GREY_DARK = Color::FromHex(0x8C95A4);

// Figures only.
inline constexpr Color SKIN_LIGHT = Color::FromHex(0xFFD7B5);
inline constexpr Color SKIN_TAN = Color::FromHex(0xE8AE82);
inline constexpr Color SKIN_DEEP = Color::FromHex(0xA8704A);
inline constexpr Color HAIR_BROWN = Color::FromHex(0x6B4226);
inline constexpr Color HAIR_DARK = Color::FromHex(0x33261F);
inline constexpr Color CHEEK = Color::FromHex(0xFF9E9E);
} // namespace Palette
