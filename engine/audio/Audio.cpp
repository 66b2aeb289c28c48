/*
 * Holds the program's mixer, built on first use, and a borrowed pointer to the device that reports
 * latency.
 */
#include "engine/audio/Audio.h"

namespace engine
{

AudioMixer& Audio::Mixer()
{
    static AudioMixer mixer;
    return mixer;
}

namespace
{
const IAudioDevice* s_device = nullptr;
}

void Audio::SetDevice(const IAudioDevice* device)
{
    s_device = device;
}

double Audio::OutputLatency()
{
    return s_device ? s_device->Latency() : 0.0;
}

} // namespace engine
