#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/NullAudioDevice.h"

#include <cstdint>
#include <memory>

namespace engine::test
{

/// A clip whose sample at frame i is (i mod 32768) / 32768 in every channel, so a mixed value tells
/// which frame was played.
inline std::shared_ptr<AudioClip> RampClip(int frames, int sampleRate = 48000, int channels = 1)
{
    PcmData pcm{sampleRate, channels, {}};
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) pcm.samples.push_back(std::int16_t(i % 32768));
    return AudioClip::FromPcm(std::move(pcm)).Value();
}

/// The frame index a ramp value stands for.
inline int RampFrame(float value)
{
    return int(value * 32768.0f + 0.5f);
}

/// A clip holding `value` (as 16-bit) in every sample.
inline std::shared_ptr<AudioClip> ConstantClip(int frames, float value, int sampleRate = 48000, int channels = 1)
{
    PcmData pcm{sampleRate, channels, {}};
    pcm.samples.assign(std::size_t(frames) * std::size_t(channels), std::int16_t(value * 32768.0f));
    return AudioClip::FromPcm(std::move(pcm)).Value();
}

/// A mixer, a null device and one voice holding `clip`: the usual set-up of a playback test.
struct TestPlayer
{
    AudioMixer mixer;
    NullAudioDevice device;
    AudioVoice voice{mixer};

    explicit TestPlayer(std::shared_ptr<AudioClip> clip, int sampleRate = 48000, int channels = 2,
                        int bufferFrames = 512)
        : device(mixer, sampleRate, channels, bufferFrames)
    {
        voice.SetClip(std::move(clip));
    }
};

} // namespace engine::test
