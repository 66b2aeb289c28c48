#pragma once

#include "engine/audio/AudioMixer.h"

namespace engine
{

/// The game's one mixer, which every AudioSource plays through. The executable opens a device on it
/// (an SdlAudioDevice on the desktop, a NullAudioDevice when headless). It lives until the program
/// exits, so devices and voices made in main are gone before it.
class Audio
{
public:
    static AudioMixer& Mixer();
};

} // namespace engine
