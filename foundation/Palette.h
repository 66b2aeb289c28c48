#pragma once

#include "engine/math/Color.h"

#include <array>
#include <string_view>

/// The game's named colours, one table for the interface pictures and the 3D scene, so that the screens and
/// the road look like one game: cheerful and saturated but soft. Winter is whites and ice blues, summer sand
/// and turquoise; gold is the reward accent and red belongs to lives and hits. tools/ui-art draws with it and
/// writes it to assets/ui/palette.json; the game's models and pages take their colours from here.
namespace Palette
{

using engine::Color;

// Ink and neutrals.
inline constexpr Color INK = Color::FromHex(0x2B3A67);
inline constexpr Color INK_SOFT = Color::FromHex(0x5A6B94);
inline constexpr Color WHITE = Color::FromHex(0xFFFFFF);
inline constexpr Color CREAM = Color::FromHex(0xFFF9EE);
inline constexpr Color SHADOW = Color::FromHex(0x1B2447);

// Winter.
inline constexpr Color SNOW = Color::FromHex(0xF4F9FF);
inline constexpr Color ICE_50 = Color::FromHex(0xEAF5FF);
inline constexpr Color ICE_100 = Color::FromHex(0xD3EBFC);
inline constexpr Color ICE_300 = Color::FromHex(0xA3D4F5);
inline constexpr Color ICE_500 = Color::FromHex(0x62B6EC);
inline constexpr Color ICE_700 = Color::FromHex(0x3586C8);

// Summer.
inline constexpr Color SAND = Color::FromHex(0xF7E1AE);
inline constexpr Color SAND_DARK = Color::FromHex(0xE6C07C);
inline constexpr Color TURQUOISE = Color::FromHex(0x34CACB);
inline constexpr Color SEA = Color::FromHex(0x1A9DB8);
inline constexpr Color CORAL = Color::FromHex(0xFF8066);

// Greens, night and dusk for the other landscapes.
inline constexpr Color LEAF = Color::FromHex(0x86D86F);
inline constexpr Color GRASS = Color::FromHex(0x54B55E);
inline constexpr Color FOREST = Color::FromHex(0x2E7D5B);
inline constexpr Color NIGHT_TOP = Color::FromHex(0x1C2356);
inline constexpr Color NIGHT_BOTTOM = Color::FromHex(0x46489A);
inline constexpr Color DUSK_ORANGE = Color::FromHex(0xFF9A5C);
inline constexpr Color DUSK_PINK = Color::FromHex(0xF9738A);
inline constexpr Color DUSK_VIOLET = Color::FromHex(0x7E5BC2);

// Rewards and lives.
inline constexpr Color GOLD_LIGHT = Color::FromHex(0xFFE88F);
inline constexpr Color GOLD = Color::FromHex(0xFFC83A);
inline constexpr Color GOLD_DARK = Color::FromHex(0xE8940F);
inline constexpr Color HEART_LIGHT = Color::FromHex(0xFF8E9B);
inline constexpr Color HEART = Color::FromHex(0xF2475C);
inline constexpr Color HEART_DARK = Color::FromHex(0xBE2A47);
inline constexpr Color GEM_BLUE = Color::FromHex(0x3FC6F7);
inline constexpr Color GEM_PINK = Color::FromHex(0xFF5FAA);
inline constexpr Color GEM_GREEN = Color::FromHex(0x43DB9C);
inline constexpr Color GEM_VIOLET = Color::FromHex(0x9C6CFF);

// Buttons: a light, a face and a lip colour each.
inline constexpr Color GREEN_LIGHT = Color::FromHex(0x8FE47E);
inline constexpr Color GREEN = Color::FromHex(0x5BC95A);
inline constexpr Color GREEN_DARK = Color::FromHex(0x379A43);
inline constexpr Color BLUE_LIGHT = Color::FromHex(0x82CCFF);
inline constexpr Color BLUE = Color::FromHex(0x40A5F2);
inline constexpr Color BLUE_DARK = Color::FromHex(0x2375C2);
inline constexpr Color ORANGE_LIGHT = Color::FromHex(0xFFC56E);
inline constexpr Color ORANGE = Color::FromHex(0xFF9F2F);
inline constexpr Color ORANGE_DARK = Color::FromHex(0xD7721B);
inline constexpr Color GREY_LIGHT = Color::FromHex(0xDCE1E8);
inline constexpr Color GREY = Color::FromHex(0xBAC2CD);
inline constexpr Color GREY_DARK = Color::FromHex(0x8C95A4);

struct Entry
{
    std::string_view name;
    Color color;
};

/// Every colour above under its lower-case name, in the order above.
inline constexpr std::array ALL = {
    Entry{"ink", INK},
    Entry{"ink_soft", INK_SOFT},
    Entry{"white", WHITE},
    Entry{"cream", CREAM},
    Entry{"shadow", SHADOW},
    Entry{"snow", SNOW},
    Entry{"ice_50", ICE_50},
    Entry{"ice_100", ICE_100},
    Entry{"ice_300", ICE_300},
    Entry{"ice_500", ICE_500},
    Entry{"ice_700", ICE_700},
    Entry{"sand", SAND},
    Entry{"sand_dark", SAND_DARK},
    Entry{"turquoise", TURQUOISE},
    Entry{"sea", SEA},
    Entry{"coral", CORAL},
    Entry{"leaf", LEAF},
    Entry{"grass", GRASS},
    Entry{"forest", FOREST},
    Entry{"night_top", NIGHT_TOP},
    Entry{"night_bottom", NIGHT_BOTTOM},
    Entry{"dusk_orange", DUSK_ORANGE},
    Entry{"dusk_pink", DUSK_PINK},
    Entry{"dusk_violet", DUSK_VIOLET},
    Entry{"gold_light", GOLD_LIGHT},
    Entry{"gold", GOLD},
    Entry{"gold_dark", GOLD_DARK},
    Entry{"heart_light", HEART_LIGHT},
    Entry{"heart", HEART},
    Entry{"heart_dark", HEART_DARK},
    Entry{"gem_blue", GEM_BLUE},
    Entry{"gem_pink", GEM_PINK},
    Entry{"gem_green", GEM_GREEN},
    Entry{"gem_violet", GEM_VIOLET},
    Entry{"green_light", GREEN_LIGHT},
    Entry{"green", GREEN},
    Entry{"green_dark", GREEN_DARK},
    Entry{"blue_light", BLUE_LIGHT},
    Entry{"blue", BLUE},
    Entry{"blue_dark", BLUE_DARK},
    Entry{"orange_light", ORANGE_LIGHT},
    Entry{"orange", ORANGE},
    Entry{"orange_dark", ORANGE_DARK},
    Entry{"grey_light", GREY_LIGHT},
    Entry{"grey", GREY},
    Entry{"grey_dark", GREY_DARK},
};

} // namespace Palette
