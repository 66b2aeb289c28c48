#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace spindle_chart
{

/// The whole content of `path`; throws std::runtime_error naming the file when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

/// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so that `path` ends up
/// either complete or untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace spindle_chart
