#include "engine/audio/ClipCursor.h"

#include <algorithm>
#include <cstring>

namespace engine
{
namespace
{
constexpr std::int64_t WINDOW_FRAMES = 512;

// Adds one clip frame to one output frame, spreading mono and folding stereo as the output needs.
inline void AddFrame(float* out, int outChannels, float left, float right, int clipChannels, float gain)
{
    if (clipChannels == 1)
    {
        for (int c = 0; c < outChannels; ++c) out[c] += left * gain;
    }
    else if (outChannels == 1)
    {
        out[0] += (left + right) * 0.5f * gain;
    }
    else
    {
        out[0] += left * gain;
        out[1] += right * gain;
    }
}
} // namespace

ClipCursor::ClipCursor(std::unique_ptr<AudioClipReader> reader, int sampleRate, int channels, std::int64_t lengthFrames)
    : m_reader(std::move(reader)), m_sampleRate(sampleRate), m_channels(channels), m_length(lengthFrames),
      m_window(std::size_t(WINDOW_FRAMES * channels))
{
}

void ClipCursor::Seek(std::int64_t frame)
{
    m_frame = std::clamp<std::int64_t>(frame, 0, m_length);
    m_phase = 0;
    m_windowStart = m_frame;
    m_windowCount = 0;
    m_readerBehind = false;
    m_reader->Seek(m_frame);
}

double ClipCursor::Position() const
{
    const double phase = m_outRate > 0 ? double(m_phase) / double(m_outRate) : 0.0;
    return (double(m_frame) + phase) / double(m_sampleRate);
}

bool ClipCursor::Ensure(std::int64_t frame)
{
    if (frame < m_windowStart + m_windowCount) return true;
    if (m_readerBehind)
    {
        m_reader->Seek(m_windowStart);
        m_readerBehind = false;
    }
    std::int64_t end = m_windowStart + m_windowCount;
    // A step of more than one frame (a clip rate well above the output's) can jump past the window.
    while (end < m_frame)
    {
        const std::size_t skipped =
            m_reader->Read(m_window.data(), std::size_t(std::min(m_frame - end, WINDOW_FRAMES)));
        if (skipped == 0) break;
        end += std::int64_t(skipped);
    }
    if (end < m_frame)
    {
        m_windowStart = end;
        m_windowCount = 0;
        return false;
    }
    // Keep the frames from the current one on, then read after them.
    const std::int64_t keep = end - m_frame;
    if (keep > 0) std::memmove(m_window.data(), At(m_frame), std::size_t(keep * m_channels) * sizeof(float));
    m_windowStart = m_frame;
    m_windowCount = keep;
    const std::size_t read = m_reader->Read(m_window.data() + keep * m_channels, std::size_t(WINDOW_FRAMES - keep));
    m_windowCount += std::int64_t(read);
    return frame < m_windowStart + m_windowCount;
}

// At the end of the clip: back to the start when looping. False when playback ends here; a loop over
// data that yields nothing at all ends too, rather than spinning.
bool ClipCursor::Wrap(bool loop, bool& wrappedEmpty)
{
    if (!loop || wrappedEmpty) return false;
    const std::int64_t phase = m_phase;
    Seek(m_frame >= m_length ? m_frame - m_length : 0);
    m_phase = phase;
    wrappedEmpty = true;
    return true;
}

void ClipCursor::SetOutputRate(int outRate)
{
    if (m_outRate == outRate) return;
    if (m_outRate > 0) m_phase = m_phase * outRate / m_outRate;
    m_outRate = outRate;
}

std::size_t ClipCursor::Render(float* out, std::size_t frames, int outChannels, int outRate, float gain, bool loop)
{
    SetOutputRate(outRate);
    std::size_t done = 0;
    bool wrappedEmpty = false;
    while (done < frames)
    {
        std::size_t rendered;
        if (m_frame < m_length && Ensure(m_frame))
            rendered =
                m_sampleRate == outRate
                    ? RenderSameRate(out + done * std::size_t(outChannels), frames - done, outChannels, gain)
                    : RenderResampled(out + done * std::size_t(outChannels), frames - done, outChannels, outRate, gain);
        else if (Wrap(loop, wrappedEmpty))
            continue;
        else
            break;
        if (rendered > 0) wrappedEmpty = false;
        done += rendered;
    }
    return done;
}

std::size_t ClipCursor::Skip(std::size_t frames, int outRate, bool loop)
{
    SetOutputRate(outRate);
    std::size_t done = 0;
    bool wrappedEmpty = false;
    while (done < frames)
    {
        std::size_t skipped;
        if (m_frame < m_length)
            skipped = SkipFrames(frames - done, outRate);
        else if (Wrap(loop, wrappedEmpty))
            continue;
        else
            break;
        if (skipped > 0) wrappedEmpty = false;
        done += skipped;
    }
    // The window no longer holds the frames around the position.
    m_windowStart = m_frame;
    m_windowCount = 0;
    m_readerBehind = true;
    return done;
}

// Render's steps in one go. At equal rates each output frame is a clip frame; otherwise each moves the
// phase by the clip's rate, and the frames stop after the step that reaches the clip's end.
std::size_t ClipCursor::SkipFrames(std::size_t frames, int outRate)
{
    if (m_sampleRate == outRate)
    {
        const std::int64_t count = std::min(m_length - m_frame, std::int64_t(frames));
        m_frame += count;
        return std::size_t(count);
    }
    const std::int64_t untilEnd = ((m_length - m_frame) * outRate - m_phase + m_sampleRate - 1) / m_sampleRate;
    const std::int64_t steps = std::min(std::int64_t(frames), untilEnd);
    const std::int64_t phase = m_phase + steps * m_sampleRate;
    m_frame += phase / outRate;
    m_phase = phase % outRate;
    return std::size_t(steps);
}

// Equal rates: a straight run of the frames the window holds.
std::size_t ClipCursor::RenderSameRate(float* out, std::size_t frames, int outChannels, float gain)
{
    const std::int64_t available = std::min(m_windowStart + m_windowCount, m_length) - m_frame;
    const auto count = std::size_t(std::min<std::int64_t>(available, std::int64_t(frames)));
    if (gain != 0.0f)
    {
        const float* src = At(m_frame);
        for (std::size_t i = 0; i < count; ++i, src += m_channels, out += outChannels)
            AddFrame(out, outChannels, src[0], src[m_channels - 1], m_channels, gain);
    }
    m_frame += std::int64_t(count);
    return count;
}

// Linear interpolation between the current frame and the next, stepping the phase by the clip's rate
// for every output frame. Stops at the end of the window's data or of the clip.
std::size_t ClipCursor::RenderResampled(float* out, std::size_t frames, int outChannels, int outRate, float gain)
{
    std::size_t count = 0;
    const float inverseRate = 1.0f / float(outRate);
    const int last = m_channels - 1;
    while (count < frames && m_frame < m_length)
    {
        // Both neighbours in the window is the common case; only the window's edge needs a refill.
        if (m_frame + 1 >= m_windowStart + m_windowCount)
        {
            Ensure(m_frame + 1);
            if (m_frame >= m_windowStart + m_windowCount) break; // the data ran out before the clip's length
        }
        if (gain != 0.0f)
        {
            const float* a = At(m_frame);
            const bool haveNext = m_frame + 1 < std::min(m_length, m_windowStart + m_windowCount);
            const float* b = haveNext ? a + m_channels : a;
            const float t = float(m_phase) * inverseRate;
            AddFrame(out, outChannels, a[0] + (b[0] - a[0]) * t, a[last] + (b[last] - a[last]) * t, m_channels, gain);
        }
        out += outChannels;
        ++count;
        m_phase += m_sampleRate;
        while (m_phase >= outRate)
        {
            m_phase -= outRate;
            ++m_frame;
        }
    }
    return count;
}

} // namespace engine
