#pragma once

#include "engine/core/Result.h"
#include "replay/Replay.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// The replay file: a small binary, little-endian, counts as variable-length integers. A file comes from
/// anywhere (it is shared between players), so every size, count, time and value is checked before use.
namespace ReplayCodec
{
/// The largest replay file read: hours of play stay far below it.
constexpr std::size_t MAX_FILE_BYTES = 4u << 20;
/// The longest run a replay may hold (ten hours at 240 frames a second).
constexpr std::uint64_t MAX_FRAMES = 10ull * 3600 * 240;

std::vector<std::uint8_t> Encode(const Replay& replay);
/// The replay, or one message saying what is wrong with the file ("a newer format", "damaged: ...").
engine::Result<Replay> Decode(std::span<const std::uint8_t> bytes);
} // namespace ReplayCodec
