#pragma once

#include <cstdint>
#include <string>

namespace engine
{

/// An audio output that pulls the mix from an AudioMixer. The mixer must outlive the device.
class IAudioDevice
{
public:
    virtual ~IAudioDevice() = default;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    /// Frames per device buffer, the granularity of the audio clock.
    virtual int BufferFrames() const = 0;
    /// Frames the device has taken from the mixer so far.
    virtual std::int64_t FramesConsumed() const = 0;
    /// The driver in use ("null", "pulseaudio", "dummy", ...).
    virtual const std::string& DriverName() const = 0;

    /// How long after the mixer hands over a sample it is heard, in seconds: one device buffer.
    virtual double Latency() const { return double(BufferFrames()) / double(SampleRate()); }
};

} // namespace engine
