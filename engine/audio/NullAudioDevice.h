#pragma once

#include "engine/audio/IAudioDevice.h"
#include "engine/core/EngineSystem.h"

#include <functional>
#include <vector>

namespace engine
{

class AudioMixer;

/// The headless audio output: it mixes and drops the result, and its clock moves only when told, so
/// runs are reproducible. Registered as an engine system it advances by each frame's unscaled delta
/// time, in whole frames, carrying the fraction so that the clock stays exact over long runs.
class NullAudioDevice : public IAudioDevice, public IEngineSystem
{
public:
    static constexpr int DEFAULT_BUFFER_FRAMES = 512;

    /// Sets the mixer's output format to this device's.
    explicit NullAudioDevice(AudioMixer& mixer, int sampleRate = 48000, int channels = 2,
                             int bufferFrames = DEFAULT_BUFFER_FRAMES);
    /// Unregisters itself from the engine's systems.
    ~NullAudioDevice() override;

    /// Consumes `seconds` of audio (negative or non-finite times are ignored).
    void Advance(double seconds);
    /// Consumes exactly `frames` frames, mixed a device buffer at a time.
    void AdvanceFrames(std::int64_t frames);
    /// Off: the voices move on as if mixed, but no samples are made (a run nobody listens to); the
    /// clock moves exactly as with mixing. On by default, so that tests can inspect LastBuffer.
    void SetMixing(bool mixing) { m_mixing = mixing; }
    /// The engine's frame: advances by the unscaled delta time (audio ignores the time scale).
    void OnFrame(float deltaTime, float unscaledDeltaTime) override;

    /// The most recent device buffer as mixed (interleaved), for inspection; not touched without mixing.
    const std::vector<float>& LastBuffer() const { return m_buffer; }
    /// Sees every buffer as mixed (interleaved samples, frames), as a recording of the output would.
    using Listener = std::function<void(const float* samples, std::size_t frames)>;
    void SetListener(Listener listener) { m_listener = std::move(listener); }
    std::size_t LastBufferFrames() const { return m_lastFrames; }

    int SampleRate() const override { return m_sampleRate; }
    int Channels() const override { return m_channels; }
    int BufferFrames() const override { return m_bufferFrames; }
    std::int64_t FramesConsumed() const override { return m_framesConsumed; }
    const std::string& DriverName() const override { return m_name; }
    /// Nothing plays out, so nothing lags: 0 unless a test sets a latency to stand for a real device.
    double Latency() const override { return m_latency; }
    void SetLatency(double seconds) { m_latency = seconds; }

private:
    AudioMixer& m_mixer;
    int m_sampleRate;
    int m_channels;
    int m_bufferFrames;
    std::vector<float> m_buffer;
    std::size_t m_lastFrames = 0;
    std::int64_t m_framesConsumed = 0;
    double m_carry = 0.0; // the fraction of a frame not yet consumed
    double m_latency = 0.0;
    bool m_mixing = true;
    Listener m_listener;
    std::string m_name = "null";
};

} // namespace engine
