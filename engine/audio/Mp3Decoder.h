#pragma once

#include "engine/audio/AudioClipReader.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <sys/types.h>

struct mpg123_handle_struct;

namespace engine
{

/// One libmpg123 decoder reading MP3 bytes straight from memory (no copy), with float output.
/// A streaming clip gives each playing voice its own decoder over the clip's compressed bytes.
class Mp3Decoder : public AudioClipReader
{
public:
    /// Opens `bytes`, which must outlive the decoder. With `scanLength` the whole stream is scanned
    /// once for its exact length. An error saying why ("MP3: ...") for data that is not MP3.
    static Result<std::unique_ptr<Mp3Decoder>> Open(std::span<const std::uint8_t> bytes, bool scanLength);
    /// Use Open; public only so that Open can make the decoder with std::make_unique.
    explicit Mp3Decoder(std::span<const std::uint8_t> bytes);
    ~Mp3Decoder() override;
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    /// Length in frames found by the scan; -1 without a scan.
    std::int64_t LengthFrames() const { return m_lengthFrames; }

    std::size_t Read(float* out, std::size_t frames) override;
    bool Seek(std::int64_t frame) override;

private:
    /// The in-memory file that the replaced reader callbacks see.
    struct MemoryStream
    {
        std::span<const std::uint8_t> bytes;
        std::size_t position = 0;
    };

    Result<void> Start(bool scanLength);
    static ssize_t ReadCallback(void* handle, void* buffer, std::size_t size);
    static off_t SeekCallback(void* handle, off_t offset, int whence);

    mpg123_handle_struct* m_handle = nullptr;
    MemoryStream m_stream;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::int64_t m_lengthFrames = -1;
    bool m_ended = false;
};

} // namespace engine
