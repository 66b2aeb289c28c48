#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A large, deterministic chart for the benchmarks: a conductor track and several note tracks in
/// running status, with notes of every difficulty, some held, and now and then a controller or
/// program change. About `targetBytes` of MIDI.
std::vector<uint8_t> MakeBenchChart(size_t targetBytes);
