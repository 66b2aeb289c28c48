#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

/// Picture files made by code for tests: a real PNG (RGBA, deflate's stored blocks, so any decoder
/// reads it) and the frame of a JPEG (its header segments, no image data worth decoding).
namespace picture_bytes
{

using Bytes = std::vector<std::uint8_t>;
struct Rgba
{
    std::uint8_t r, g, b, a;
};

inline void Put32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
    {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

inline void PutChunk(Bytes& out, std::string_view type, const Bytes& data)
{
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

/// zlib data made of stored (uncompressed) deflate blocks.
inline Bytes StoredZlib(const Bytes& raw)
{
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    do
    {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(~n));
        out.push_back(static_cast<std::uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    Put32(out, (b << 16) | a);
    return out;
}

/// A PNG of width x height (8-bit RGBA) whose pixel data chunk holds idat as it stands, checksummed:
/// a well-formed file around undecodable or short data.
inline Bytes PngWithData(std::uint32_t width, std::uint32_t height, const Bytes& idat)
{
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", idat);
    PutChunk(out, "IEND", {});
    return out;
}

/// A PNG of width x height whose pixel (x, y), counted from the top-left, is colour(x, y).
inline Bytes Png(std::uint32_t width, std::uint32_t height, const std::function<Rgba(int, int)>& colour)
{
    Bytes raw;
    for (std::uint32_t y = 0; y < height; ++y)
    {
        raw.push_back(0); // no filter
        for (std::uint32_t x = 0; x < width; ++x)
        {
            const Rgba c = colour(static_cast<int>(x), static_cast<int>(y));
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return PngWithData(width, height, StoredZlib(raw));
}

inline Bytes SolidPng(std::uint32_t width, std::uint32_t height, Rgba colour = {255, 0, 0, 255})
{
    return Png(width, height, [colour](int, int) { return colour; });
}

/// The segments of a baseline JPEG up to its scan: enough for a header reader, not for a decoder.
inline Bytes JpegFrame(std::uint16_t width, std::uint16_t height)
{
    const auto hi = [](std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); };
    const auto lo = [](std::uint16_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
    return Bytes{0xFF, 0xD8, // start
                 0xFF, 0xE0, 0x00, 0x10, 'J', 'F',        'I',        'F',       0,         1, 1, 0,    0,
                 1,    0,    1,    0,    0,                                                                // JFIF
                 0xFF, 0xC0, 0x00, 0x0B, 8,   hi(height), lo(height), hi(width), lo(width), 1, 1, 0x11, 0, // frame
                 0xFF, 0xDA, 0x00, 0x08, 1,   1,          0,          0,         0x3F,      0,             // scan
                 0x12, 0x34, 0xFF, 0xD9};
}

} // namespace picture_bytes
