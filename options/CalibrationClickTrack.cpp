/*
 * Synthesises the clicks as 16-bit mono PCM: a silent buffer is sized from CalibrationTaps, then
 * each beat writes a short decaying sine at its own sample position.
 */
#include "options/CalibrationClickTrack.h"

#include "engine/audio/AudioClip.h"
#include "options/CalibrationTaps.h"

#include <cmath>
#include <numbers>

engine::PcmData CalibrationClickTrack::Samples()
{
    engine::PcmData pcm;
    pcm.sampleRate = SAMPLE_RATE;
    pcm.channels = 1;
    // EndTime is 0.5 + 19 * 0.8 + 0.4 = 16.1 s, so the buffer lasts 17.1 s, about 820,800 samples.
    pcm.samples.assign(static_cast<std::size_t>((CalibrationTaps::EndTime() + 1.0) * SAMPLE_RATE), 0);
    for (int beat = 0; beat < CalibrationTaps::LEAD_IN_BEATS + CalibrationTaps::TAP_BEATS; ++beat)
    {
        // A short tone that dies away.
        const double pitch = beat < CalibrationTaps::LEAD_IN_BEATS ? LEAD_IN_PITCH : TAP_PITCH;
        const auto start = static_cast<std::size_t>(std::llround(CalibrationTaps::BeatTime(beat) * SAMPLE_RATE));
        const auto length = static_cast<std::size_t>(CLICK_SECONDS * SAMPLE_RATE);
        for (std::size_t i = 0; i < length && start + i < pcm.samples.size(); ++i)
        {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // The time constant is 7.5 ms, so the tone has fallen to e^-4, about 2 %, where it is
            // cut off at 30 ms.
            const double envelope = std::exp(-t / (CLICK_SECONDS / 4));
            pcm.samples[start + i] =
                static_cast<std::int16_t>(20000.0 * envelope * std::sin(2.0 * std::numbers::pi * pitch * t));
        }
    }
    return pcm;
}

std::shared_ptr<engine::AudioClip> CalibrationClickTrack::Make()
{
    // Made in code in a shape every clip takes, so it is never refused.
    return engine::AudioClip::FromPcm(Samples()).Value();
}
