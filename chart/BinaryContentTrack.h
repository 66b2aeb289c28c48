#pragma once

#include "chart/LargeBlockAllocator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// One track chunk, or the merged track. Its events live in the owning BinaryContentFile;
/// `midiEvents` holds their indices (see BinaryContentFile::Event).
struct BinaryContentTrack
{
    /// Note-on messages in the track, velocity 0 included.
    uint32_t notesPlayed = 0;
    /// Sum of the track's delta times.
    uint64_t totalTime = 0;
    /// Distinct programs of channels other than 9, first-seen order, always starting with 0.
    std::vector<uint8_t> programs;
    /// Distinct programs of channel 9 (percussion), first-seen order, always starting with 0.
    std::vector<uint8_t> drumPrograms;
    /// Indices of the track's events in the file's event store, in track order.
    EventIndices midiEvents;
    /// Text of the last track-name event, if any.
    std::optional<std::string> trackName;
    std::optional<std::string> lyricText;
    std::optional<std::string> markerText;
};

} // namespace Nuvari::Synth::BinaryContent
