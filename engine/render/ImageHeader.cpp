/*
 * Finds the format and size of a PNG or JPEG picture from its bytes without decoding pixels, or
 * returns a failure that says what is wrong. Read chooses by the leading bytes: ReadPng walks
 * checksummed chunks to the end chunk, ReadJpeg walks segments to the start of the scan. Lengths
 * come from the input, so both compare them with the bytes left before using them. Both also send
 * the size through CheckSize, so a successful result has sides from 1 to MAX_SIDE.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine
{

namespace
{
constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t MAX_CHUNK_LENGTH = 0x7FFFFFFFu;

using Bytes = std::span<const std::uint8_t>;

// The caller must make sure that four bytes exist at `at`, since the span does not check. Bytes 00
// 00 02 1C give 540. Each byte is widened before the shift, because a plain byte would be promoted
// to signed int and could overflow at 24 bits.
std::uint32_t Big32(Bytes b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

std::uint32_t Big16(Bytes b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 8) | std::uint32_t{b[at + 1]};
}

std::uint32_t Crc32(Bytes data)
{
    // Built once, on the first call; entry n holds the effect of eight single-bit steps on n, so
    // the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

Result<ImageInfo> CheckSize(ImageInfo info)
{
    if (info.width <= 0 || info.height <= 0) return Fail("the picture has no pixels");
    if (info.width > ImageHeader::MAX_SIDE || info.height > ImageHeader::MAX_SIDE)
        return Fail("the picture is " + std::to_string(info.width) + " x " + std::to_string(info.height) +
                    ", larger than " + std::to_string(ImageHeader::MAX_SIDE) + " x " +
                    std::to_string(ImageHeader::MAX_SIDE));
    return info;
}

// Type 3 is the one that needs a palette; its samples are indices, so 16 bits is not allowed
// there.
bool ValidPngDepth(std::uint8_t colourType, std::uint8_t depth)
{
    switch (colourType)
    {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

Result<ImageInfo> ReadPngHeader(Bytes ihdr)
{
    // This exact length is what makes the fixed indices up to 12 valid here, and data[9] valid in
    // ReadPng.
    if (ihdr.size() != 13) return Fail("a damaged PNG picture (bad header chunk)");
    const std::uint32_t width = Big32(ihdr, 0);
    const std::uint32_t height = Big32(ihdr, 4);
    if (!ValidPngDepth(ihdr[9], ihdr[8]) || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] > 1)
        return Fail("a damaged PNG picture (unknown pixel format)");
    // Sides beyond int are refused as too large rather than wrapped.
    const auto side = [](std::uint32_t v) { return v > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(v); };
    return ImageInfo{ImageFormat::Png, side(width), side(height)};
}

/// Walks every chunk: checksums, the header first, a palette where one is needed, pixel data, the end.
Result<ImageInfo> ReadPng(Bytes b)
{
    std::optional<ImageInfo> info;
    bool needsPalette = false;
    bool palette = false;
    bool pixels = false;
    std::size_t at = PNG_SIGNATURE.size();
    // A chunk has 12 bytes around its data: length, type and checksum, four each. The condition
    // also keeps the subtraction in the length test from wrapping below zero.
    while (at + 12 <= b.size())
    {
        const std::uint32_t length = Big32(b, at);
        if (length > MAX_CHUNK_LENGTH || length > b.size() - at - 12) break;
        const std::string_view type(reinterpret_cast<const char*>(b.data() + at + 4), 4);
        const Bytes data = b.subspan(at + 8, length);
        // The checksum covers the type and the data but not the length. For a chunk at 8 with
        // length 13 it runs over bytes 12 to 28, is stored at 29, and the next chunk starts at 33.
        if (Crc32(b.subspan(at + 4, length + 4)) != Big32(b, at + 8 + length))
            return Fail("a damaged PNG picture (checksum of its " + std::string(type) + " chunk)");
        if (!info && type != "IHDR") return Fail("a damaged PNG picture (no header chunk)");
        if (type == "IHDR")
        {
            if (info) return Fail("a damaged PNG picture (two header chunks)");
            const Result<ImageInfo> header = ReadPngHeader(data);
            if (!header) return header;
            info = *header;
            // Checked as soon as the header is read, so a picture of refused size ends the walk
            // before its other chunks are summed.
            if (auto sized = CheckSize(*info); !sized) return sized;
            needsPalette = data[9] == 3;
        }
        else if (type == "PLTE")
            palette = true;
        else if (type == "IDAT")
        {
            // The palette has to come before the pixel data, not merely exist somewhere.
            if (needsPalette && !palette) return Fail("a damaged PNG picture (no palette)");
            pixels = true;
        }
        else if (type == "IEND")
        {
            if (!pixels) return Fail("a damaged PNG picture (no pixel data)");
            // `info` is set by now, since a first chunk other than the header was refused above.
            // Bytes after the end chunk are ignored.
            return *info;
        }
        // Chunk types not named above are skipped once their checksum matches.
        at += 12 + length;
    }
    return Fail("a truncated PNG picture");
}

bool IsStartOfFrame(std::uint8_t marker)
{
    // The three markers left out lie in the same range but do not start a frame: Huffman tables, a
    // reserved code and arithmetic coding settings.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Walks the segments up to the start of the scan; the frame header before it gives the size.
Result<ImageInfo> ReadJpeg(Bytes b)
{
    std::optional<ImageInfo> info;
    // Skips the two-byte start marker that Read has already matched.
    std::size_t at = 2;
    for (;;)
    {
        if (at >= b.size()) return Fail("a truncated JPEG picture");
        if (b[at] != 0xFF) return Fail("a damaged JPEG picture (no marker where one belongs)");
        while (at < b.size() && b[at] == 0xFF) ++at; // fill bytes
        if (at >= b.size()) return Fail("a truncated JPEG picture");
        const std::uint8_t marker = b[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length follows
        if (marker == 0xD8 || marker == 0xD9 || marker == 0x00)
            return Fail("a damaged JPEG picture (no image before its end)");
        if (at + 2 > b.size()) return Fail("a truncated JPEG picture");
        const std::uint32_t length = Big16(b, at);
        // The length counts its own two bytes, so less than 2 is invalid and would let the walk
        // stall. `at` stays on the length field, so a segment with length 17 at 4 puts the next
        // marker at 21.
        if (length < 2 || at + length > b.size()) return Fail("a truncated JPEG picture");
        if (IsStartOfFrame(marker))
        {
            if (info) return Fail("a damaged JPEG picture (two frame headers)");
            // Height and width are read from offsets 3 to 6 of the segment, so this must come
            // before them.
            if (length < 8) return Fail("a damaged JPEG picture (short frame header)");
            // A height of 0 would be given later by a DNL segment, which the decoders refuse too.
            info = ImageInfo{ImageFormat::Jpeg, static_cast<int>(Big16(b, at + 5)), static_cast<int>(Big16(b, at + 3))};
            if (auto sized = CheckSize(*info); !sized) return sized;
        }
        else if (marker == 0xDA)
        {
            if (!info) return Fail("a damaged JPEG picture (scan before its frame header)");
            // The walk stops at the scan; the compressed data after it is not examined.
            return *info;
        }
        at += length;
    }
}
} // namespace

Result<ImageInfo> ImageHeader::Read(std::span<const std::uint8_t> bytes)
{
    // The size test comes first so that std::equal does not read past the end of a short input.
    if (bytes.size() >= PNG_SIGNATURE.size() && std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin()))
        return ReadPng(bytes);
    // The third byte belongs to the next marker, which is where ReadJpeg begins.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ReadJpeg(bytes);
    if (bytes.empty()) return Fail("no bytes");
    return Fail("not a PNG or JPEG picture");
}

} // namespace engine
