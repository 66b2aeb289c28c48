/*
 * Reads an audio file through libsndfile into one channel of floats at the file's own sample rate,
 * with cleaned tags, or returns an error text. The header is checked first, so that a file
 * declared too long is refused before decoding. The length is checked again while decoding,
 * because the header's count may be missing or wrong. Read errors, truncation, minimum length and
 * non-finite samples are judged once the samples are in.
 */
#include "audiochart/AudioDecoder.h"

#include <cmath>
#include <memory>
#include <sndfile.h>

namespace audiochart
{

namespace
{

// Closes the file on each return path of the decoder. unique_ptr does not call it for a null
// pointer, so a failed open needs no special case.
struct SndFileCloser
{
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

// Printable text only, at most MAX_TAG_BYTES, cut on a whole UTF-8 character.
std::string CleanTag(const char* raw)
{
    // libsndfile returns null for a tag the file does not have.
    if (raw == nullptr) return {};
    std::string text;
    for (const char* p = raw; *p != '\0' && text.size() < MAX_TAG_BYTES; ++p)
    {
        // Where char is signed, bytes of 0x80 and above would be negative, pass the test for below
        // 0x20 and turn into spaces.
        const unsigned char c = static_cast<unsigned char>(*p);
        text += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80) != 0) text.pop_back();
    // Control characters are spaces by now, so they are trimmed too: a tab, "Song" and a newline
    // give "Song", and a tag of nothing else gives an empty text.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// libsndfile reads a WAV or AIFF whose data chunk runs past the file's end as far as it goes, and notes
// the chunk's true length in its log.
bool DataChunkCutShort(SNDFILE* file)
{
    std::string log(4096, '\0');
    sf_command(file, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()));
    const size_t data = log.find("\ndata");
    if (data == std::string::npos) return false;
    // The search starts one past the match, since the match itself begins with a newline. If no
    // other follows, lineEnd is npos and substr runs to the end of the log.
    const size_t lineEnd = log.find('\n', data + 1);
    return log.substr(data, lineEnd - data).find("should be") != std::string::npos;
}

std::string LimitText()
{
    return "the limit is " + std::to_string(static_cast<int>(MAX_SONG_SECONDS / 60)) + " minutes";
}

} // namespace

engine::Result<DecodedAudio> DecodeAudioFile(const std::string& path)
{
    SF_INFO info{};
    SndFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) return engine::Fail("not an audio file that can be read (MP3, Ogg Vorbis, Opus, FLAC or WAV)");
    // Both values are divisors further down, so this also rules out a division by zero.
    if (info.channels < 1 || info.samplerate < 8000 || info.samplerate > 192000)
        return engine::Fail("unsupported audio layout");
    // A frame count of zero or less says nothing about the length; such a file is left to the
    // check inside the decoding loop.
    const double headerSeconds = static_cast<double>(info.frames) / info.samplerate;
    if (info.frames > 0 && headerSeconds > MAX_SONG_SECONDS)
        return engine::Fail("too long (" + std::to_string(static_cast<int>(headerSeconds / 60)) + " minutes; " +
                            LimitText() + ")");

    DecodedAudio audio;
    audio.sampleRate = info.samplerate;
    audio.title = CleanTag(sf_get_string(file.get(), SF_STR_TITLE));
    audio.artist = CleanTag(sf_get_string(file.get(), SF_STR_ARTIST));

    const auto maxFrames = static_cast<sf_count_t>(MAX_SONG_SECONDS * info.samplerate);
    constexpr sf_count_t BLOCK = 8192;
    // Room for BLOCK frames with one float per channel: 16384 floats for stereo.
    std::vector<float> block(static_cast<size_t>(BLOCK * info.channels));
    if (info.frames > 0) audio.samples.reserve(static_cast<size_t>(info.frames));
    for (;;)
    {
        // Counts frames, not single floats. Zero ends the loop both at the end of the file and on
        // an error; sf_error tells them apart afterwards.
        const sf_count_t got = sf_readf_float(file.get(), block.data(), BLOCK);
        if (got <= 0) break;
        for (sf_count_t f = 0; f < got; ++f)
        {
            float sum = 0.0f;
            for (int c = 0; c < info.channels; ++c) sum += block[static_cast<size_t>(f * info.channels + c)];
            audio.samples.push_back(sum / static_cast<float>(info.channels));
        }
        // Checked after each block, so a file with a wrong header goes at most one block past the
        // limit, which is 79,380,000 frames at 44.1 kHz.
        if (static_cast<sf_count_t>(audio.samples.size()) > maxFrames)
            return engine::Fail("too long (" + LimitText() + ")");
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return engine::Fail(std::string("the audio is damaged (") + sf_strerror(file.get()) + ")");
    if (DataChunkCutShort(file.get())) return engine::Fail("the file is cut short (truncated)");
    // A header that promises more than the file holds: the file was cut short.
    if (info.frames > 0 && static_cast<double>(audio.samples.size()) < 0.98 * static_cast<double>(info.frames))
        return engine::Fail("the file is cut short (truncated)");
    if (audio.Seconds() < MIN_SONG_SECONDS) return engine::Fail("too short to chart (under 5 seconds of audio)");
    // Float formats can store NaN or infinity, which would spread through later sums.
    for (const float s : audio.samples)
        if (!std::isfinite(s)) return engine::Fail("the audio is damaged (samples out of range)");
    return audio;
}

} // namespace audiochart
