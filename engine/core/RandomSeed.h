#pragma once

#include <cstdint>
#include <optional>

namespace engine
{
/// Seeds for the game's random generators. By default each seed comes from the system's entropy; a run started
/// with a fixed seed hands out the same sequence of seeds every time, so a headless run can be repeated exactly.
class RandomSeed
{
public:
    /// The next seed: from the fixed sequence when one is set, else from std::random_device.
    static std::uint32_t Next();
    /// Makes every later Next() follow the sequence that starts from `seed`; nullopt goes back to entropy.
    static void Fix(std::optional<std::uint32_t> seed);
};
} // namespace engine
