#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace Nuvari::Synth::BinaryContent
{

/// A read stream over bytes in memory. Reads past the end are short: they return what is there.
class ByteStream
{
public:
    explicit ByteStream(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    /// Copies up to `out.size()` bytes into `out`, zero-fills the rest, and returns how many were read.
    size_t Read(std::span<uint8_t> out)
    {
        const size_t count = std::min(out.size(), Remaining());
        if (count > 0) std::memcpy(out.data(), m_bytes.data() + m_position, count);
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), uint8_t{0});
        m_position += count;
        return count;
    }

    /// The next `count` bytes without copying; the caller checks Remaining() first.
    std::span<const uint8_t> Take(size_t count)
    {
        std::span<const uint8_t> taken = m_bytes.subspan(m_position, count);
        m_position += count;
        return taken;
    }

    size_t Remaining() const { return m_bytes.size() - m_position; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
};

} // namespace Nuvari::Synth::BinaryContent
