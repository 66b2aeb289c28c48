#pragma once

#include "chart/NoteDataType.h"

#include <cstdint>

namespace Nuvari::Data
{

/// One generated note of a chart.
struct NoteData
{
    /// Start of the note in seconds from the start of the chart.
    float timeAppear = 0.0f;
    /// The note's MIDI key.
    int32_t nodeID = 0;
    /// Length in seconds for notes longer than 86 ticks, else 0.
    float duration = 0.0f;
    /// Pitch class of the key (0 = C).
    int32_t stringIndex = 0;
    /// Position of the note in the generated list.
    int32_t noteOrder = 0;
    NoteDataType type = NoteDataType::Single;
    bool isSlash = false;
    bool isShake = false;
    int32_t numberNoteID = 0;
};

} // namespace Nuvari::Data
