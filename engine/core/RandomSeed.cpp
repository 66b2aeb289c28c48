/*
 * Draws seeds from one optional state that Fix sets or clears and Next advances, falling back to
 * the random device while it is empty.
 */
#include "engine/core/RandomSeed.h"

#include "engine/core/EngineProcessState.h"

#include <random>

namespace engine
{
namespace
{
std::optional<std::uint64_t>& FixedState()
{
    static std::optional<std::uint64_t>& state = ModuleState().Hold<std::optional<std::uint64_t>>();
    return state;
}

// splitmix64: consecutive states give well-spread, unrelated seeds.
std::uint32_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
} // namespace

std::uint32_t RandomSeed::Next()
{
    // Tests whether a state is present, not its value, so a fixed seed of 0 still gives the
    // repeatable sequence.
    if (std::optional<std::uint64_t>& state = FixedState()) return SplitMix(*state);
    return std::random_device{}();
}

void RandomSeed::Fix(std::optional<std::uint32_t> seed)
{
    if (seed)
        FixedState() = *seed;
    else
        FixedState().reset();
}
} // namespace engine
