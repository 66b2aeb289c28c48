#pragma once

#include <cstdint>

/// How a locked song or background can be unlocked; saved as its integer.
enum class UnlockType : int32_t
{
    None = 0,
    Gem = 1,
    VideoAds = 2,
    Level = 3,
    Songs = 4,
};
