#pragma once

#include <cstddef>
#include <cstdint>

namespace Nuvari::Synth::BinaryContent
{

/// Where a meta event whose data begin at `data` ends. Tempo, channel prefix and end of track are read
/// with a fixed size whatever their length byte says; every other meta event spans its length byte.
constexpr size_t MetaEnd(uint8_t type, uint8_t length, size_t data)
{
    switch (type)
    {
    case 0x20: return data + 1;
    case 0x2F: return data;
    case 0x51: return data + 3;
    default: return data + length;
    }
}

} // namespace Nuvari::Synth::BinaryContent
