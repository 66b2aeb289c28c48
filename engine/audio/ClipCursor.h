#pragma once

#include "engine/audio/AudioClipReader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

/// A voice's place in its clip and the few clip frames around it, resampled to the output rate.
/// The place is kept exactly as a whole clip frame plus a phase counted in output frames, so after any
/// number of output frames the position is what that count says, with no drift from rounding.
class ClipCursor
{
public:
    /// Allocates the window; call on the main thread. `lengthFrames` is the clip's length.
    ClipCursor(std::unique_ptr<AudioClipReader> reader, int sampleRate, int channels, std::int64_t lengthFrames);

    /// Moves to clip frame `frame`, clamped to the clip.
    void Seek(std::int64_t frame);
    /// Adds `frames` output frames times `gain` into `out` (`outChannels` interleaved at `outRate`),
    /// or only advances when `gain` is 0. Returns how many frames the clip had; fewer than asked means
    /// it ended (never with `loop`, unless the data cannot be read at all). Never allocates.
    std::size_t Render(float* out, std::size_t frames, int outChannels, int outRate, float gain, bool loop);
    /// Moves on by `frames` output frames at `outRate` exactly as Render would, without reading the clip:
    /// the position and the return value are Render's for a clip whose data fills its length. The reader
    /// is moved to the new place only when Render next needs data.
    std::size_t Skip(std::size_t frames, int outRate, bool loop);

    /// The position in seconds.
    double Position() const;
    std::int64_t Frame() const { return m_frame; }

private:
    void SetOutputRate(int outRate);
    bool Ensure(std::int64_t frame);
    const float* At(std::int64_t frame) const { return m_window.data() + (frame - m_windowStart) * m_channels; }
    bool Wrap(bool loop, bool& wrappedEmpty);
    std::size_t RenderSameRate(float* out, std::size_t frames, int outChannels, float gain);
    std::size_t RenderResampled(float* out, std::size_t frames, int outChannels, int outRate, float gain);
    std::size_t SkipFrames(std::size_t frames, int outRate);

    std::unique_ptr<AudioClipReader> m_reader;
    int m_sampleRate;
    int m_channels;
    std::int64_t m_length;
    std::vector<float> m_window;
    std::int64_t m_windowStart = 0;
    std::int64_t m_windowCount = 0;
    std::int64_t m_frame = 0;
    std::int64_t m_phase = 0; // in output frames, 0 .. m_outRate - 1
    int m_outRate = 0;
    bool m_readerBehind = false; // after Skip: the reader is still where reading last stopped
};

} // namespace engine
