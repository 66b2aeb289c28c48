#include "engine/audio/Audio.h"

namespace engine
{

AudioMixer& Audio::Mixer()
{
    static AudioMixer mixer;
    return mixer;
}

} // namespace engine
