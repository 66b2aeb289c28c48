#include "audiochart/PitchProbe.h"

#include "audiochart/AubioHandles.h"

#include <cmath>

namespace audiochart
{

namespace
{

constexpr uint_t WINDOW = 2048;
// Past the attack's noise into the note itself.
constexpr double SETTLE_SECONDS = 0.02;
constexpr float MIN_CONFIDENCE = 0.0f;

} // namespace

std::vector<float> PitchesAt(const std::vector<float>& samples, int sampleRate, const std::vector<double>& times)
{
    // Hop equal to the window: every call looks at its own window only, so a pitch does not depend on
    // which notes were probed before it.
    AubioPtr<aubio_pitch_t> pitch(new_aubio_pitch("yinfft", WINDOW, WINDOW, static_cast<uint_t>(sampleRate)));
    aubio_pitch_set_unit(pitch.get(), "midi");
    aubio_pitch_set_silence(pitch.get(), -60.0f);
    AubioPtr<fvec_t> out(new_fvec(1));
    std::vector<float> pitches;
    pitches.reserve(times.size());
    for (const double time : times)
    {
        const auto start = static_cast<size_t>(std::max(0.0, (time + SETTLE_SECONDS) * sampleRate));
        if (start + WINDOW > samples.size())
        {
            pitches.push_back(-1.0f);
            continue;
        }
        const fvec_t in = FvecView(samples.data() + start, WINDOW);
        aubio_pitch_do(pitch.get(), &in, out.get());
        const float midi = out->data[0];
        const bool clear = aubio_pitch_get_confidence(pitch.get()) >= MIN_CONFIDENCE && midi > 20.0f && midi < 110.0f;
        pitches.push_back(clear ? midi : -1.0f);
    }
    return pitches;
}

} // namespace audiochart
