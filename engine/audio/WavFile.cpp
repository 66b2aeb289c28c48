/*
 * Converts between RIFF WAVE bytes and interleaved 16-bit samples. Decode walks the chunks in file
 * order: the format chunk is parsed and checked first, and the first data chunk after it is
 * converted sample by sample and ends the walk. Encode writes one fixed layout, a 16-byte PCM
 * format chunk followed by the data. Numbers are read and written byte by byte in little-endian
 * order, whatever the host's own order is.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{
namespace
{
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t ReadU16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// The array of 5 is four characters and the terminator, which the loop leaves out.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

Error WavError(const char* message)
{
    return Fail(std::string("WAV: ") + message);
}

// The fields of the format chunk that decoding uses. blockAlign is the size in bytes of one frame,
// that is, one sample for every channel.
struct Format
{
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

std::int16_t ToInt16(float v)
{
    // NaN passes through std::clamp unchanged, and std::lround has no defined result for it, so it
    // becomes silence here.
    if (std::isnan(v)) return 0;
    // 0.5 gives 16383.5, which rounds away from zero to 16384. Full scale is symmetric: -1.0 gives
    // -32767, so -32768 never comes from a float.
    return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// One sample of `bytesPerSample` little-endian bytes to 16 bits.
std::int16_t ConvertSample(const std::uint8_t* p, const Format& format)
{
    if (format.tag == FORMAT_FLOAT)
    {
        float v;
        std::memcpy(&v, p, sizeof v);
        return ToInt16(v);
    }
    switch (format.bits)
    {
    // 8-bit WAV samples are unsigned with silence at 128: 255 becomes 127 * 256 = 32512 and 0
    // becomes -32768.
    case 8: return std::int16_t((int(p[0]) - 128) << 8);
    case 16: return std::int16_t(ReadU16(p));
    // Keeps the upper two of the three bytes and drops the lowest without rounding: 56 34 12 (hex)
    // becomes 0x1234.
    case 24: return std::int16_t(ReadU16(p + 1));
    default: return std::int16_t(ReadU16(p + 2)); // 32-bit integer
    }
}

// Lets through just the formats that ConvertSample can handle, since that function checks nothing
// itself: its default case relies on 32 being the one bit depth left.
Result<void> CheckFormat(Format& format)
{
    if (format.tag != FORMAT_PCM && format.tag != FORMAT_FLOAT)
        return WavError("only PCM and float samples are supported");
    if (format.channels < 1 || format.channels > 2) return WavError("only mono and stereo are supported");
    if (format.sampleRate < 4000 || format.sampleRate > 192000) return WavError("sample rate out of range");
    const bool intOk =
        format.tag == FORMAT_PCM && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floatOk = format.tag == FORMAT_FLOAT && format.bits == 32;
    if (!intOk && !floatOk) return WavError("unsupported bits per sample");
    // Stereo at 24 bits must give 2 * 24 / 8 = 6. A match also means the block size is never zero,
    // which Decode needs when it divides by it.
    if (format.blockAlign != format.channels * format.bits / 8) return WavError("block size does not match");
    return Ok();
}

Result<void> ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& format)
{
    if (size < 16) return WavError("format chunk too short");
    format.tag = ReadU16(p);
    format.channels = ReadU16(p + 2);
    // A rate too large for int turns negative here and is then refused by the range check.
    format.sampleRate = int(ReadU32(p + 4));
    format.blockAlign = ReadU16(p + 12);
    format.bits = ReadU16(p + 14);
    if (format.tag == FORMAT_EXTENSIBLE)
    {
        // The first two bytes of the sub-format GUID carry the plain format tag.
        if (size < 40) return WavError("extensible format chunk too short");
        format.tag = ReadU16(p + 24);
    }
    return CheckFormat(format);
}
} // namespace

Result<PcmData> WavFile::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return WavError("not a RIFF WAVE file");
    Format format;
    bool haveFormat = false;
    std::size_t pos = 12;
    // Each pass needs a whole 8-byte chunk header, a tag and a size; fewer bytes left over at the
    // end are ignored.
    while (pos + 8 <= bytes.size())
    {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t declared = ReadU32(chunk + 4);
        const std::size_t available = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0)
        {
            if (declared > available) return WavError("format chunk runs past the end");
            SPINDLE_TRY(ReadFormat(chunk + 8, declared, format));
            haveFormat = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0)
        {
            // The block size and sample width come from the format chunk; without it the block
            // size would still be 0 in the division below.
            if (!haveFormat) return WavError("data before the format chunk");
            // Writers that stream often leave the size unset; take what the file holds.
            const std::size_t size = std::min<std::size_t>(declared, available);
            // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 10 / 4 =
            // 2 frames, and the last 2 bytes are not read.
            const std::size_t frames = size / std::size_t(format.blockAlign);
            const int bytesPerSample = format.bits / 8;
            PcmData out;
            out.sampleRate = format.sampleRate;
            out.channels = format.channels;
            out.samples.resize(frames * std::size_t(format.channels));
            const std::uint8_t* src = chunk + 8;
            for (std::size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = ConvertSample(src + i * bytesPerSample, format);
            return out;
        }
        // Chunks are padded to an even size.
        pos += 8 + std::size_t(declared) + (declared & 1u);
    }
    return WavError(haveFormat ? "no data chunk" : "no format chunk");
}

std::vector<std::uint8_t> WavFile::Encode(const PcmData& pcm)
{
    const auto dataBytes = std::uint32_t(pcm.samples.size() * 2);
    const auto channels = std::uint16_t(pcm.channels);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes - 8 = 36, plus the
    // data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FORMAT_PCM);
    PutU16(out, channels);
    PutU32(out, std::uint32_t(pcm.sampleRate));
    PutU32(out, std::uint32_t(pcm.sampleRate) * channels * 2);
    PutU16(out, std::uint16_t(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : pcm.samples) PutU16(out, std::uint16_t(s));
    return out;
}

} // namespace engine
