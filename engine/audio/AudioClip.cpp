#include "engine/audio/AudioClip.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/PcmClipReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine
{
namespace
{
std::shared_ptr<AudioClip> Fail(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
    return nullptr;
}

// Decodes a whole MP3 stream into 16-bit PCM.
bool DecodeAll(Mp3Decoder& decoder, PcmData& pcm)
{
    constexpr std::size_t CHUNK_FRAMES = 4096;
    const auto channels = std::size_t(decoder.Channels());
    std::vector<float> chunk(CHUNK_FRAMES * channels);
    pcm.sampleRate = decoder.SampleRate();
    pcm.channels = decoder.Channels();
    pcm.samples.reserve(std::size_t(std::max<std::int64_t>(decoder.LengthFrames(), 0)) * channels);
    while (const std::size_t frames = decoder.Read(chunk.data(), CHUNK_FRAMES))
    {
        for (std::size_t i = 0; i < frames * channels; ++i)
            pcm.samples.push_back(std::int16_t(std::lround(std::clamp(chunk[i], -1.0f, 1.0f) * 32767.0f)));
    }
    return !pcm.samples.empty();
}
} // namespace

AudioClip::AudioClip(Token, PcmData pcm)
    : m_pcm(std::move(pcm.samples)), m_sampleRate(pcm.sampleRate), m_channels(pcm.channels),
      m_lengthFrames(std::int64_t(m_pcm.size() / std::size_t(pcm.channels)))
{
}

AudioClip::AudioClip(Token, std::vector<std::uint8_t> mp3, int sampleRate, int channels, std::int64_t lengthFrames)
    : m_mp3(std::move(mp3)), m_sampleRate(sampleRate), m_channels(channels), m_lengthFrames(lengthFrames)
{
}

std::shared_ptr<AudioClip> AudioClip::FromMp3Bytes(std::vector<std::uint8_t> bytes, bool streaming, std::string* error)
{
    auto decoder = Mp3Decoder::Open(bytes, true, error);
    if (!decoder) return nullptr;
    if (streaming)
    {
        const int rate = decoder->SampleRate();
        const int channels = decoder->Channels();
        const std::int64_t length = decoder->LengthFrames();
        decoder.reset(); // it points into `bytes`, which move into the clip
        return std::make_shared<AudioClip>(Token{}, std::move(bytes), rate, channels, length);
    }
    PcmData pcm;
    if (!DecodeAll(*decoder, pcm)) return Fail(error, "MP3: no samples could be decoded");
    return std::make_shared<AudioClip>(Token{}, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::vector<std::uint8_t> bytes, std::string* error)
{
    auto pcm = WavFile::Decode(bytes);
    if (!pcm)
    {
        if (error) *error = pcm.ErrorText();
        return nullptr;
    }
    return FromPcm(std::move(pcm).Value(), error);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(PcmData pcm, std::string* error)
{
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.sampleRate <= 0) return Fail(error, "PCM: unsupported format");
    if (pcm.samples.size() % std::size_t(pcm.channels) != 0) return Fail(error, "PCM: a partial frame");
    if (pcm.samples.empty()) return Fail(error, "PCM: no samples");
    return std::make_shared<AudioClip>(Token{}, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, bool streaming, std::string* error)
{
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return FromWavBytes(std::move(bytes), error);
    return FromMp3Bytes(std::move(bytes), streaming, error);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path, bool streaming, std::string* error)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return Fail(error, "cannot open " + path.string());
    std::vector<std::uint8_t> bytes(std::size_t(file.tellg()));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        return Fail(error, "cannot read " + path.string());
    std::string reason;
    auto clip = FromBytes(std::move(bytes), streaming, &reason);
    if (!clip) return Fail(error, path.string() + ": " + reason);
    clip->SetName(path.stem().string());
    return clip;
}

std::unique_ptr<AudioClipReader> AudioClip::CreateReader() const
{
    if (IsStreaming()) return Mp3Decoder::Open(m_mp3, false);
    return std::make_unique<PcmClipReader>(m_pcm, m_channels);
}

} // namespace engine
