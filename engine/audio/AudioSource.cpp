/*
 * Forwards a scene object's playback calls to its one voice, letting Play, UnPause and PlayOneShot
 * through only while the component is active and enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/log/EngineLog.h"

namespace engine
{

AudioSource::AudioSource(std::shared_ptr<AudioClip> clip, bool playOnAwake)
    : m_voice(Audio::Mixer()), m_playOnAwake(playOnAwake)
{
    m_voice.SetClip(std::move(clip));
}

void AudioSource::Play()
{
    if (isActiveAndEnabled())
        m_voice.Play();
    else
        EngineLog::Warning("Can not play a disabled audio source");
}

void AudioSource::UnPause()
{
    if (isActiveAndEnabled()) m_voice.UnPause();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (isActiveAndEnabled()) m_voice.PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::OnEnable()
{
    // OnDisable's Stop rewinds, so re-enabling starts from the beginning unless the time was set
    // in between.
    if (m_playOnAwake) m_voice.Play();
}

void AudioSource::OnDisable()
{
    m_voice.Stop();
}

} // namespace engine
