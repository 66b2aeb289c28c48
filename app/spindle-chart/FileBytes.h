#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace spindle_chart
{

/// A chart or MIDI file bigger than this is no chart (the game takes charts of a few megabytes).
constexpr std::size_t MAX_INPUT_BYTES = 64u * 1024u * 1024u;

/// The whole content of the regular file `path`; throws std::runtime_error naming the file when it cannot
/// be read, is not a regular file or holds more than MAX_INPUT_BYTES.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

/// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so that `path` ends up
/// either complete or untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace spindle_chart
