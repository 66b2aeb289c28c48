#pragma once

#include <cstdint>

/// What a rewarded video pays; saved and reported as its integer.
enum class RewardType : int32_t
{
    Ruby = 0,
    Energy = 1,
    Continue = 2,
    MultiplyRewards = 3,
    Custom = 4,
};
