/*
 * Builds clips from bytes, files or ready samples and opens readers over them. FromFile feeds
 * FromBytes, which picks the WAV or MP3 path by content; WAV data then goes through the checks in
 * FromPcm, while MP3 data is either decoded whole or kept compressed. Whichever of the two buffers
 * is filled decides which reader CreateReader makes.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/PcmClipReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine
{
namespace
{
// Decodes a whole MP3 stream into 16-bit PCM.
bool DecodeAll(Mp3Decoder& decoder, PcmData& pcm)
{
    constexpr std::size_t CHUNK_FRAMES = 4096;
    const auto channels = std::size_t(decoder.Channels());
    std::vector<float> chunk(CHUNK_FRAMES * channels);
    pcm.sampleRate = decoder.SampleRate();
    pcm.channels = decoder.Channels();
    // A negative length counts as 0 here; cast straight to size_t it would ask for an enormous
    // reservation.
    pcm.samples.reserve(std::size_t(std::max<std::int64_t>(decoder.LengthFrames(), 0)) * channels);
    while (const std::size_t frames = decoder.Read(chunk.data(), CHUNK_FRAMES))
    {
        // Clamping first keeps the product within 16 bits: 1.5 becomes 1.0 and is stored as 32767,
        // -1.0 as -32767.
        for (std::size_t i = 0; i < frames * channels; ++i)
            pcm.samples.push_back(std::int16_t(std::lround(std::clamp(chunk[i], -1.0f, 1.0f) * 32767.0f)));
    }
    return !pcm.samples.empty();
}
} // namespace

// The frame count reads m_pcm, not the moved-from pcm.samples, so m_pcm must stay declared before
// m_lengthFrames. Six stereo samples give 3 frames; channels must not be 0.
AudioClip::AudioClip(Token, PcmData pcm)
    : m_pcm(std::move(pcm.samples)), m_sampleRate(pcm.sampleRate), m_channels(pcm.channels),
      m_lengthFrames(std::int64_t(m_pcm.size() / std::size_t(pcm.channels)))
{
}

AudioClip::AudioClip(Token, std::vector<std::uint8_t> mp3, int sampleRate, int channels, std::int64_t lengthFrames)
    : m_mp3(std::move(mp3)), m_sampleRate(sampleRate), m_channels(channels), m_lengthFrames(lengthFrames)
{
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromMp3Bytes(std::vector<std::uint8_t> bytes, bool streaming)
{
    auto opened = Mp3Decoder::Open(bytes, true);
    if (!opened) return Fail(opened);
    std::unique_ptr<Mp3Decoder> decoder = std::move(opened).Value();
    if (streaming)
    {
        const int rate = decoder->SampleRate();
        const int channels = decoder->Channels();
        const std::int64_t length = decoder->LengthFrames();
        decoder.reset(); // it points into `bytes`, which move into the clip
        return std::make_shared<AudioClip>(Token{}, std::move(bytes), rate, channels, length);
    }
    PcmData pcm;
    if (!DecodeAll(*decoder, pcm)) return Fail("MP3: no samples could be decoded");
    return std::make_shared<AudioClip>(Token{}, std::move(pcm));
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromWavBytes(std::vector<std::uint8_t> bytes)
{
    auto pcm = WavFile::Decode(bytes);
    if (!pcm) return Fail(pcm);
    return FromPcm(std::move(pcm).Value());
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromPcm(PcmData pcm)
{
    // Checked before the modulo below, which would divide by zero with no channels.
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.sampleRate <= 0) return Fail("PCM: unsupported format");
    if (pcm.samples.size() % std::size_t(pcm.channels) != 0) return Fail("PCM: a partial frame");
    if (pcm.samples.empty()) return Fail("PCM: no samples");
    return std::make_shared<AudioClip>(Token{}, std::move(pcm));
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, bool streaming)
{
    // Input shorter than four bytes skips the compare, which would read past its end, and goes to
    // the MP3 path.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return FromWavBytes(std::move(bytes));
    return FromMp3Bytes(std::move(bytes), streaming);
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromFile(const std::filesystem::path& path, bool streaming)
{
    // A folder opens as a stream whose end lies far beyond any size, and a pipe or a device has none: only
    // a regular file is read.
    std::error_code code;
    // With the error code a failed query does not throw; a missing path passes both checks and
    // ends at the open error below.
    const auto status = std::filesystem::status(path, code);
    if (std::filesystem::is_directory(status)) return Fail(path.string() + " is a folder, not a file");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return Fail(path.string() + " is not a regular file");
    // Opening at the end makes tellg give the file size; seekg then returns to the start for the
    // read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return Fail("cannot open " + path.string());
    std::vector<std::uint8_t> bytes(std::size_t(file.tellg()));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        return Fail("cannot read " + path.string());
    auto clip = FromBytes(std::move(bytes), streaming);
    if (!clip) return Fail(path.string() + ": ", clip);
    (*clip)->SetName(path.stem().string());
    return clip;
}

// A streaming clip's decoder points into m_mp3, so the clip must outlive its reader.
std::unique_ptr<AudioClipReader> AudioClip::CreateReader() const
{
    // The bytes opened when the clip was made, so a refusal here is rare; the voice stays silent then.
    if (IsStreaming()) return Mp3Decoder::Open(m_mp3, false).ValueOr(nullptr);
    return std::make_unique<PcmClipReader>(m_pcm, m_channels);
}

} // namespace engine
