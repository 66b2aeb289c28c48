/*
 * Reaches the shared mixer and the current device pointer through ModuleState(), and reports that
 * device's latency.
 */
#include "engine/audio/Audio.h"

#include "engine/core/EngineProcessState.h"

namespace engine
{

AudioMixer& Audio::Mixer()
{
    static AudioMixer& mixer = ModuleState().Hold<AudioMixer>();
    return mixer;
}

namespace
{
const IAudioDevice*& Device()
{
    // A reference to the held pointer, so SetDevice writes the shared slot and not a copy.
    static const IAudioDevice*& device = ModuleState().Hold<const IAudioDevice*>([] { return nullptr; });
    return device;
}
} // namespace

void Audio::SetDevice(const IAudioDevice* device)
{
    Device() = device;
}

double Audio::OutputLatency()
{
    const IAudioDevice* device = Device();
    return device ? device->Latency() : 0.0;
}

} // namespace engine
