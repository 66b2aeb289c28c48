#pragma once

#include <cstdint>
#include <vector>

namespace bench
{

/// MP3 bytes (128 kbit/s, 44.1 kHz stereo) of `seconds` of song-like sound: pink noise under a
/// rhythmic tremolo, made with sox and lame. Empty, with a message, when the tools are missing.
std::vector<std::uint8_t> MakeSongMp3(int seconds);

} // namespace bench
