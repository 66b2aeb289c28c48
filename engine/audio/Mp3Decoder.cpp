/*
 * Decodes an MP3 held in memory to interleaved 32-bit float frames through libmpg123. Open builds
 * the decoder and runs Start, which must succeed before Read or Seek is used, since it creates the
 * handle and fixes the rate and channel count. The library fetches compressed data through the two
 * callbacks, which share the position in m_stream. The bytes are viewed, not copied, so the caller
 * must keep them alive as long as the decoder.
 */
#include "engine/audio/Mp3Decoder.h"

#include <algorithm>
#include <cstdio>
#include <mpg123.h>
#include <mutex>

namespace engine
{
namespace
{
Error Mp3Error(const std::string& message)
{
    return Fail("MP3: " + message);
}

void InitLibrary()
{
    // A no-op in current libmpg123, required by older ones; harmless to keep.
    static std::once_flag once;
    // Decoders opened on several threads at once share one initialisation, and the others wait for
    // it to finish.
    std::call_once(once, [] { mpg123_init(); });
}
} // namespace

Result<std::unique_ptr<Mp3Decoder>> Mp3Decoder::Open(std::span<const std::uint8_t> bytes, bool scanLength)
{
    InitLibrary();
    auto decoder = std::make_unique<Mp3Decoder>(bytes);
    SPINDLE_TRY(decoder->Start(scanLength));
    return decoder;
}

Mp3Decoder::Mp3Decoder(std::span<const std::uint8_t> bytes)
{
    m_stream.bytes = bytes;
}

Mp3Decoder::~Mp3Decoder()
{
    // Start can fail before a handle exists; after any later failure this still frees it.
    if (m_handle) mpg123_delete(m_handle);
}

Result<void> Mp3Decoder::Start(bool scanLength)
{
    if (m_stream.bytes.empty()) return Mp3Error("no data");
    int err = MPG123_OK;
    m_handle = mpg123_new(nullptr, &err);
    if (!m_handle) return Mp3Error(std::string("cannot create a decoder: ") + mpg123_plain_strerror(err));
    // Quiet: the library would otherwise print its own complaints about damaged frames to stderr.
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // Clears the default formats, so that only float output, at the rates the library supports, is
    // accepted below.
    mpg123_format_none(m_handle);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(m_handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    // The callbacks must be installed before the handle is opened. The library keeps the address
    // of m_stream, so the decoder must not move in memory afterwards.
    if (mpg123_replace_reader_handle(m_handle, &ReadCallback, &SeekCallback, nullptr) != MPG123_OK ||
        mpg123_open_handle(m_handle, &m_stream) != MPG123_OK)
        return Mp3Error(mpg123_strerror(m_handle));
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK)
        return Mp3Error(std::string("no audio frames found (") + mpg123_strerror(m_handle) + ")");
    if (encoding != MPG123_ENC_FLOAT_32 || channels < 1 || channels > 2) return Mp3Error("unsupported output format");
    // Lock the format: a stream that changes rate half-way ends there instead of garbling the output.
    mpg123_format_none(m_handle);
    mpg123_format(m_handle, rate, channels, MPG123_ENC_FLOAT_32);
    m_sampleRate = int(rate);
    m_channels = channels;
    if (scanLength)
    {
        // The scan parses the whole stream to get an exact length, which costs time on long files;
        // a zero length counts as unknown.
        const off_t length = mpg123_scan(m_handle) == MPG123_OK ? mpg123_length(m_handle) : off_t(-1);
        if (length <= 0) return Mp3Error("the length of the stream is unknown");
        m_lengthFrames = std::int64_t(length);
    }
    return Ok();
}

std::size_t Mp3Decoder::Read(float* out, std::size_t frames)
{
    const std::size_t frameBytes = sizeof(float) * std::size_t(m_channels);
    auto* dest = static_cast<unsigned char*>(static_cast<void*>(out));
    std::size_t filled = 0;
    const std::size_t wanted = frames * frameBytes;
    // A new-format result loops again even with no bytes delivered, but an OK result with none
    // ends the stream, which prevents endless spinning.
    while (!m_ended && filled < wanted)
    {
        std::size_t done = 0;
        const int result = mpg123_read(m_handle, dest + filled, wanted - filled, &done);
        // Counted before the result is checked, because the call that reports the end can still
        // deliver samples.
        filled += done;
        // Damaged frames are skipped by the library; anything it cannot skip ends the stream here.
        if (result == MPG123_DONE || (result != MPG123_OK && result != MPG123_NEW_FORMAT) ||
            (done == 0 && result == MPG123_OK))
            m_ended = true;
    }
    return filled / frameBytes;
}

bool Mp3Decoder::Seek(std::int64_t frame)
{
    // Lets Read deliver again after the end was reached, as looping needs.
    m_ended = false;
    return mpg123_seek(m_handle, off_t(std::max<std::int64_t>(frame, 0)), SEEK_SET) >= 0;
}

ssize_t Mp3Decoder::ReadCallback(void* handle, void* buffer, std::size_t size)
{
    auto& stream = *static_cast<MemoryStream*>(handle);
    // The position never exceeds the size, so the subtraction cannot wrap; at the end the count is
    // 0, which the library takes as end of file.
    const std::size_t count = std::min(size, stream.bytes.size() - stream.position);
    std::copy_n(stream.bytes.data() + stream.position, count, static_cast<std::uint8_t*>(buffer));
    stream.position += count;
    return ssize_t(count);
}

off_t Mp3Decoder::SeekCallback(void* handle, off_t offset, int whence)
{
    auto& stream = *static_cast<MemoryStream*>(handle);
    off_t base = 0;
    if (whence == SEEK_CUR)
        base = off_t(stream.position);
    else if (whence == SEEK_END)
        base = off_t(stream.bytes.size());
    else if (whence != SEEK_SET)
        return -1;
    const off_t target = base + offset;
    // The end itself is a valid target. In a 1000-byte stream, SEEK_END with -128 lands on 872,
    // while +1 is refused and leaves the position as it was.
    if (target < 0 || target > off_t(stream.bytes.size())) return -1;
    stream.position = std::size_t(target);
    return target;
}

} // namespace engine
