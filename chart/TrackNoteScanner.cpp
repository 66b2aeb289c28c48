#include "chart/TrackNoteScanner.h"

#include "chart/MetaLayout.h"
#include "chart/VarInt.h"

#include <cstring>
#include <limits>

namespace Nuvari::Synth::BinaryContent
{

uint64_t* TrackNoteScanner::Scan(std::span<const uint8_t> chunk, uint16_t track, uint64_t* out)
{
    const uint8_t* data = chunk.data();
    const size_t size = chunk.size();
    const uint64_t trackBits = uint64_t{track} << 16;
    const std::array<uint8_t, 256> inBand = m_inBand;
    std::array<int32_t, 256> open{}; // notes of each key this track opened and has not closed
    int32_t everNegative = 0;
    size_t bandNoteOffs = 0;
    uint64_t tick = 0;
    uint8_t remembered = 0;
    size_t index = 0;
    while (index < size)
    {
        uint32_t delta = data[index];
        size_t p = index + 1;
        if (delta >= 0x80)
        {
            int length = 0;
            if (DecodeVarInt(chunk, index, delta, length) != VarIntResult::Read) return nullptr;
            p = index + static_cast<size_t>(length);
        }
        tick += delta;
        if (p >= size) return nullptr;
        // A data byte in status position repeats the remembered status; its data start at p.
        uint8_t status = remembered;
        size_t s = p - 1;
        if (data[p] >= 0x80)
        {
            status = data[p];
            s = p;
            remembered = status == 0xFF ? 0xFF : status & 0xF0;
        }
        const uint8_t kind = status & 0xF0;
        if ((kind == 0x90 || kind == 0x80) && s + 2 < size)
        {
            index = s + 3;
            const uint8_t key = data[s + 1];
            const bool on = kind == 0x90 && data[s + 2] != 0;
            open[key] += on ? 1 : -1;
            everNegative |= open[key];
            // Written for every note, kept for those of the band: the band does not follow a pattern
            // a branch could learn.
            *out = (tick << 32) | trackBits | (on ? ON_BIT : 0) | key;
            const uint32_t keep = inBand[key];
            out += keep;
            bandNoteOffs += keep & (on ? 0u : 1u);
            continue;
        }
        if (!SkipOther(chunk, status, s, index)) return nullptr;
    }
    // Ticks past 32 bits wrap in the merge; the full reader orders such charts.
    if (everNegative < 0 || tick > std::numeric_limits<uint32_t>::max()) return nullptr;
    *out = END_RECORD;
    m_bandNoteOffs += bandNoteOffs;
    return out;
}

bool TrackNoteScanner::SkipOther(std::span<const uint8_t> chunk, uint8_t status, size_t s, size_t& index)
{
    if (status == 0xFF) return SkipMeta(chunk, s, index);
    if (status >= 0xF0)
    {
        // System exclusive: through the first 0xF7 at or after the status byte.
        const void* end = std::memchr(chunk.data() + s, 0xF7, chunk.size() - s);
        if (end == nullptr) return false;
        index = static_cast<size_t>(static_cast<const uint8_t*>(end) - chunk.data()) + 1;
        return true;
    }
    // Program change and channel aftertouch have one data byte, the other channel messages two; a
    // note reaching here is cut off by the end of the chunk, and a data byte before any status byte
    // has no message at all.
    const uint8_t kind = status & 0xF0;
    if (kind < 0xA0) return false;
    const size_t end = s + (kind == 0xC0 || kind == 0xD0 ? 2 : 3);
    if (end > chunk.size()) return false;
    index = end;
    return true;
}

bool TrackNoteScanner::SkipMeta(std::span<const uint8_t> chunk, size_t s, size_t& index)
{
    if (s + 2 >= chunk.size()) return false;
    const uint8_t type = chunk[s + 1];
    const size_t data = s + 3;
    const size_t end = MetaEnd(type, chunk[s + 2], data);
    if (end > chunk.size()) return false;
    if (type == 0x51 && !m_firstTempo)
        m_firstTempo = (uint32_t{chunk[data]} << 16) | (uint32_t{chunk[data + 1]} << 8) | chunk[data + 2];
    index = end;
    return true;
}

} // namespace Nuvari::Synth::BinaryContent
