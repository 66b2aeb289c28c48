#pragma once

#include "chart/Difficulty.h"
#include "chart/NoteData.h"

#include <array>
#include <cstdint>

namespace Nuvari::Data
{

/// Notes longer than this many ticks are held notes.
inline constexpr float HELD_NOTE_TICKS = 86.0f;

/// Seconds per tick, in single precision, from the tempo and the header's ticks per quarter note.
inline float SecondsPerTick(uint32_t microSecondsPerQuarterNote, int32_t ticksPerQuarterNote)
{
    return (static_cast<float>(microSecondsPerQuarterNote) / 1000000.0f) / static_cast<float>(ticksPerQuarterNote);
}

/// The note of `key` sounding from tick `start` to tick `end`, the `order`-th of its list. Both readers
/// of charts make their notes here, so that their times agree to the bit.
inline NoteData MakeNote(uint8_t key, uint64_t start, uint64_t end, float secondsPerTick, int32_t order)
{
    NoteData note;
    const auto gap = static_cast<float>(end - start);
    const float held = secondsPerTick * gap; // chosen below without a branch: held notes come at random
    note.duration = gap > HELD_NOTE_TICKS ? held : 0.0f;
    note.type = note.duration > 0.0f ? NoteDataType::Multi : NoteDataType::Single;
    note.nodeID = key;
    note.timeAppear = secondsPerTick * static_cast<float>(start);
    note.stringIndex = key % 12;
    note.noteOrder = order;
    return note;
}

/// For each key value (a data byte may be any byte), whether its band is `difficulty`'s.
std::array<bool, 256> KeysOfDifficulty(Difficulty difficulty);

} // namespace Nuvari::Data
