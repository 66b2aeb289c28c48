#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"

namespace engine
{

/// The game's one mixer, which every AudioSource plays through. The executable opens a device on it
/// (an SdlAudioDevice on the desktop, a NullAudioDevice when headless). It lives until the program
/// exits, so devices and voices made in main are gone before it.
class Audio
{
public:
    static AudioMixer& Mixer();
    /// The device playing the mixer, for its output latency; the executable sets it after opening one
    /// and clears it (nullptr) before closing it.
    static void SetDevice(const IAudioDevice* device);
    /// How long the device takes to play what the mixer gave it, in seconds; 0 without a device.
    static double OutputLatency();
};

} // namespace engine
