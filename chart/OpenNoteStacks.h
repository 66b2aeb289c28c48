#pragma once

#include "chart/TrackNoteScanner.h"

#include <array>
#include <cstdint>

namespace Nuvari::Data
{

/// The open notes of every key, last in first out, for pairing merged note records (see
/// TrackNoteScanner). Each key's stack is one cache line of start ticks; a chart that holds more notes
/// of one key open at once is left to the full reader, as is a note-off without an open note (the
/// full reader reports that error).
class OpenNoteStacks
{
public:
    /// Pairs one note record; a note-off hands the note it closed to `emit(key, start, end)`. False
    /// where the full reader has to take over.
    template <typename Emit> bool Take(uint64_t record, Emit& emit)
    {
        const auto key = static_cast<uint8_t>(record);
        const uint32_t on = (record & Synth::BinaryContent::TrackNoteScanner::ON_BIT) != 0 ? 1 : 0;
        const auto tick = static_cast<uint32_t>(record >> 32);
        Stack& stack = m_stacks[key];
        const uint32_t depth = stack.depth;
        if (depth == on * DEPTH) return false;
        // A note-on writes the slot above the top, a note-off reads the top; writing its tick into
        // the freed slot as well keeps this free of branches that follow the music.
        const uint32_t at = depth + on - 1;
        const uint32_t start = stack.starts[at];
        stack.starts[at] = tick;
        stack.depth = depth + 2 * on - 1;
        if (on == 0) emit(key, start, tick);
        return true;
    }

private:
    static constexpr uint32_t DEPTH = 15;

    struct alignas(64) Stack
    {
        uint32_t depth = 0;
        std::array<uint32_t, DEPTH> starts{};
    };

    std::array<Stack, 256> m_stacks{};
};

} // namespace Nuvari::Data
