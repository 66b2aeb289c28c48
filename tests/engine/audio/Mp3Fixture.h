#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test
{

/// MP3 bytes of a 440 Hz sine at half scale, encoded by lame at test time; empty when lame is missing
/// (the caller skips). Cached per set of arguments.
const std::vector<std::uint8_t>& SineMp3(double seconds, int sampleRate, int channels);

/// The samples of the same sine, as a check on what comes out of the decoder.
float SineSample(std::int64_t frame, int sampleRate);

} // namespace engine::test
