#pragma once

#include <cstdint>
#include <vector>

namespace sfx
{

/// One effect of the game: its file name (without ".wav") and the recipe that makes its samples.
struct SoundEffect
{
    const char* name;
    std::vector<std::int16_t> (*make)();
};

/// Every effect, in the order they are written.
const std::vector<SoundEffect>& SoundEffects();

} // namespace sfx
