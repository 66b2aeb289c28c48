#pragma once

#include "audiochart/DecodedAudio.h"
#include "engine/core/Result.h"

#include <string>

namespace audiochart
{

/// Longest song that is charted: a longer file is refused before it is decoded.
constexpr double MAX_SONG_SECONDS = 30.0 * 60.0;
/// Shortest song worth a chart.
constexpr double MIN_SONG_SECONDS = 5.0;
/// Tags longer than this are cut (a tag is outside input shown on the song list).
constexpr size_t MAX_TAG_BYTES = 120;

/// Decodes MP3, Ogg Vorbis, Opus, FLAC or WAV (libsndfile) into one channel, with title and artist from the
/// tags. Fails with a text for the player: not audio, cut short, too long or too short.
engine::Result<DecodedAudio> DecodeAudioFile(const std::string& path);

} // namespace audiochart
