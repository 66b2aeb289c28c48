#pragma once

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Result.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace engine
{

class AudioMixer;

/// What to ask SDL for. SDL may change the rate; the mixer resamples clips to whatever it gives.
struct SdlAudioOptions
{
    int sampleRate = 48000;
    /// 512 frames keep the latency of one buffer near 11 ms at 48 kHz.
    int bufferFrames = 512;
    /// An SDL audio driver to use ("pulseaudio", "alsa", "dummy", ...); empty: SDL's own choice.
    std::string driver;
};

/// The desktop audio output: SDL pulls float stereo from the mixer on its audio thread. Without a
/// sound card it falls back to SDL's silent "dummy" driver, says so in one line and carries on.
class SdlAudioDevice : public IAudioDevice
{
    struct Token
    {
    };

public:
    /// Opens the output and starts pulling from `mixer`, which must outlive the device. Fails, with the
    /// reason, only when not even the dummy driver opens.
    static Result<std::unique_ptr<SdlAudioDevice>> Open(AudioMixer& mixer, const SdlAudioOptions& options = {});
    SdlAudioDevice(Token, AudioMixer& mixer);
    /// Stops the callback, then closes the device.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int SampleRate() const override { return m_sampleRate; }
    int Channels() const override { return m_channels; }
    int BufferFrames() const override { return m_bufferFrames; }
    std::int64_t FramesConsumed() const override { return m_framesConsumed.load(std::memory_order_relaxed); }
    const std::string& DriverName() const override { return m_driver; }
    /// Blocks until the device has consumed at least `frames` frames in all, or `timeout` has passed;
    /// false on the time-out. The device runs on its own clock, so this is how a caller waits for it.
    bool WaitForFramesConsumed(std::int64_t frames, std::chrono::milliseconds timeout) const;
    /// True on the dummy driver: nothing is heard, but the clock runs in real time.
    bool IsSilent() const { return m_driver == "dummy"; }

private:
    Result<void> TryOpen(const SdlAudioOptions& options);
    static void Callback(void* self, std::uint8_t* stream, int length);

    AudioMixer& m_mixer;
    std::uint32_t m_device = 0;
    bool m_subsystemStarted = false;
    int m_sampleRate = 0;
    int m_channels = 0;
    int m_bufferFrames = 0;
    std::atomic<std::int64_t> m_framesConsumed{0};
    // Wakes WaitForFramesConsumed after each buffer; the audio thread holds the mutex only to notify.
    mutable std::mutex m_consumedMutex;
    mutable std::condition_variable m_consumedChanged;
    std::string m_driver;
};

} // namespace engine
