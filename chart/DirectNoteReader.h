#pragma once

#include "chart/Difficulty.h"
#include "chart/NoteData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Nuvari::Data
{

/// Generates the notes of a chart straight from its MIDI bytes. Pairing works key by key, so only the
/// requested band's notes need the merge: each track is scanned once for its tempo and those notes,
/// and no event is ever stored. It gives exactly the notes the full reader (BinaryContentFile, then
/// ContentNoteGenerator::GenerateFromFile) gives; a chart it cannot vouch for (any error, 32-bit ticks
/// that wrap, a note-off a track did not open itself, many open notes of one key) it declines.
class DirectNoteReader
{
public:
    /// The notes of `difficulty`, or nothing when the full reader has to read the chart.
    static std::optional<std::vector<NoteData>> TryRead(std::span<const uint8_t> midi, Difficulty difficulty);
};

} // namespace Nuvari::Data
