#pragma once

#include <vector>

namespace audiochart
{

/// The beats aubio's tracker hears, and the one tempo of the chart made from them.
struct BeatGrid
{
    std::vector<double> beats;
    double secondsPerBeat = 0.5;

    /// Seconds from `time` to the nearest eighth note: a beat or the middle between two beats.
    double EighthDistance(double time) const;
};

/// Beats of a mono signal; empty when none are heard (silence, noise without a pulse).
BeatGrid TrackBeats(const std::vector<float>& samples, int sampleRate);

} // namespace audiochart
