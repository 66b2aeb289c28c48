/*
 * Measures the integrated loudness of mono samples with libebur128 and turns the distance to the
 * target into one linear gain, lowered where the loudest sample would pass the ceiling.
 */
#include "mymusic/LoudnessMatch.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <memory>

namespace mymusic
{

namespace
{
struct StateCloser
{
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
constexpr float PEAK_CEILING = 0.98f;
} // namespace

float LoudnessGain(const std::vector<float>& samples, int sampleRate)
{
    std::unique_ptr<ebur128_state, StateCloser> state(
        ebur128_init(1, static_cast<unsigned long>(sampleRate), EBUR128_MODE_I));
    if (!state || samples.empty()) return 1.0f;
    if (ebur128_add_frames_float(state.get(), samples.data(), samples.size()) != EBUR128_SUCCESS) return 1.0f;
    double loudness = 0.0;
    // Silence measures as minus infinity, which would make the gain infinite.
    if (ebur128_loudness_global(state.get(), &loudness) != EBUR128_SUCCESS || !std::isfinite(loudness)) return 1.0f;
    // Decibels to a factor: audio at -21.5 LUFS is 6 dB short, so 10^(6/20) gives about 2.0.
    float gain = static_cast<float>(std::pow(10.0, (SHIPPED_LOUDNESS_LUFS - loudness) / 20.0));
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    if (peak * gain > PEAK_CEILING) gain = PEAK_CEILING / peak;
    return gain;
}

} // namespace mymusic
