#pragma once

#include "engine/math/Color.h"

#include <string>

/// The body of a figure: what stays the same whatever outfit it wears. `name` keys its shared meshes.
struct FigureLook
{
    std::string name;
    engine::Color skin;
    engine::Color hair;
    engine::Color trousers;
    engine::Color shoes;
    /// Shorts and bare knees instead of long trousers.
    bool shorts = false;
};

/// What a figure wears over its body: coat or shirt with sleeves, a hat and maybe a scarf. An enemy's
/// outfits are its skins; a player has one.
struct Outfit
{
    enum class Hat
    {
        None,
        Bobble,
        Santa,
        Antlers,
        Cap,
        SunHat,
        Bandana,
    };

    std::string name;
    engine::Color coat;
    engine::Color trim;
    /// A t-shirt (bare forearms, bare hands) instead of a parka with mittens.
    bool shortSleeves = false;
    Hat hat = Hat::None;
    engine::Color hatColor;
    engine::Color hatTrim;
    bool scarf = false;
    engine::Color scarfColor;
};
