#pragma once

#include "engine/audio/AudioClipReader.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// The samples of one sound, immutable once made: either decoded 16-bit PCM in memory, or, for a
/// streaming clip, only the compressed MP3 bytes, which each playing voice decodes on the fly (a
/// four-minute song is then about 4 MB instead of 40 MB of PCM). Only the name may change.
///
/// Clips are handed out as std::shared_ptr because several owners hold the same clip at once: the song
/// catalogue's cache, the menu's and the play scene's music sources, and a voice that keeps its clip
/// alive while the audio thread still reads it.
class AudioClip
{
    struct Token
    {
    };

public:
    /// MP3 bytes; `streaming` keeps them compressed, otherwise they are decoded once here.
    /// An error saying why ("MP3: ...") for data that is not MP3 or has no length.
    static Result<std::shared_ptr<AudioClip>> FromMp3Bytes(std::vector<std::uint8_t> bytes, bool streaming);
    /// A RIFF WAVE file, decoded once.
    static Result<std::shared_ptr<AudioClip>> FromWavBytes(std::vector<std::uint8_t> bytes);
    /// Samples made in code (tools, tests).
    static Result<std::shared_ptr<AudioClip>> FromPcm(PcmData pcm);
    /// WAV or MP3, told apart by the content; `streaming` applies to MP3 only.
    static Result<std::shared_ptr<AudioClip>> FromBytes(std::vector<std::uint8_t> bytes, bool streaming);
    /// Reads the file at `path` and names the clip after the file's stem; an error names the file.
    static Result<std::shared_ptr<AudioClip>> FromFile(const std::filesystem::path& path, bool streaming);

    AudioClip(Token, PcmData pcm);
    AudioClip(Token, std::vector<std::uint8_t> mp3, int sampleRate, int channels, std::int64_t lengthFrames);

    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    std::int64_t LengthFrames() const { return m_lengthFrames; }
    /// Length in seconds.
    double Length() const { return double(m_lengthFrames) / double(m_sampleRate); }
    bool IsStreaming() const { return !m_mp3.empty(); }
    /// Bytes of sample data held (PCM or compressed).
    std::size_t MemoryBytes() const { return m_pcm.size() * sizeof(std::int16_t) + m_mp3.size(); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// A new reader at frame 0; a streaming clip opens a decoder of its own. Nullptr if that fails.
    std::unique_ptr<AudioClipReader> CreateReader() const;

private:
    std::vector<std::int16_t> m_pcm;
    std::vector<std::uint8_t> m_mp3;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::int64_t m_lengthFrames = 0;
    std::string m_name;
};

} // namespace engine
