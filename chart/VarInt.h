#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Nuvari::Synth::BinaryContent
{

enum class VarIntResult
{
    Read,
    /// The quantity runs past the end of the data.
    PastEnd,
    /// A fourth byte still announced another one.
    TooLong
};

/// Decodes one variable-length quantity (at most four bytes, seven bits each, last byte below 0x80) at
/// `data[at]`, without raising: the full reader turns the failures into its errors, the note reader
/// hands such charts to the full reader.
inline VarIntResult DecodeVarInt(std::span<const uint8_t> data, size_t at, uint32_t& value, int& length)
{
    value = 0;
    for (int count = 1; count <= 4; ++count)
    {
        const size_t position = at + static_cast<size_t>(count - 1);
        if (position >= data.size()) return VarIntResult::PastEnd;
        const uint8_t byte = data[position];
        value = (value << 7) | (byte & 0x7Fu);
        if ((byte & 0x80) == 0)
        {
            length = count;
            return VarIntResult::Read;
        }
    }
    return VarIntResult::TooLong;
}

} // namespace Nuvari::Synth::BinaryContent
