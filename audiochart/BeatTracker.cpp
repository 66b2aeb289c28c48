/*
 * Feeds a mono signal to aubio's tempo tracker hop by hop, collects the beat times and reduces
 * their gaps to one beat length. EighthDistance measures against the beats themselves inside the
 * tracked range and against that beat length outside it. It searches by bisection, so the beats
 * must stay in rising order, as TrackBeats stores them.
 */
#include "audiochart/BeatTracker.h"

#include "audiochart/AubioHandles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace audiochart
{

namespace
{

constexpr uint_t WINDOW = 1024;
constexpr uint_t HOP = 256;
// Tempi outside these are folded in by halving or doubling the beat.
constexpr double SLOWEST_BEAT = 60.0 / 70.0;
constexpr double FASTEST_BEAT = 60.0 / 180.0;

double MedianInterval(const std::vector<double>& beats)
{
    std::vector<double> gaps;
    for (size_t i = 1; i < beats.size(); ++i) gaps.push_back(beats[i] - beats[i - 1]);
    // Fewer than two beats leave no gap to measure, so 120 beats a minute is assumed.
    if (gaps.empty()) return 0.5;
    auto mid = gaps.begin() + static_cast<long>(gaps.size() / 2);
    std::nth_element(gaps.begin(), mid, gaps.end());
    // The median shrugs off a few missed beats. A gap of 1.0 s is halved to 0.5 s; the allowed
    // range spans more than a factor of two, so halving cannot land below it.
    double beat = *mid;
    while (beat > SLOWEST_BEAT) beat /= 2.0;
    while (beat < FASTEST_BEAT) beat *= 2.0;
    return beat;
}

} // namespace

double BeatGrid::EighthDistance(double time) const
{
    if (beats.empty()) return std::numeric_limits<double>::infinity();
    auto next = std::lower_bound(beats.begin(), beats.end(), time);
    double best = std::numeric_limits<double>::infinity();
    const double half = secondsPerBeat / 2.0;
    // Before the first and after the last tracked beat the chart's tempo carries the grid on.
    auto distanceFrom = [&](double beat, double spacing) {
        // With a last beat at 10.0 and spacing 0.25, time 10.6 is 2.4 steps on, rounds to 2 and
        // lies 0.1 s from 10.5.
        const double steps = std::round((time - beat) / spacing);
        return std::abs(time - (beat + steps * spacing));
    };
    if (next == beats.end()) return distanceFrom(beats.back(), half);
    if (next == beats.begin()) return distanceFrom(beats.front(), half);
    const double after = *next, before = *(next - 1);
    const double middle = (before + after) / 2.0;
    for (const double point : {before, middle, after}) best = std::min(best, std::abs(time - point));
    return best;
}

BeatGrid TrackBeats(const std::vector<float>& samples, int sampleRate)
{
    AubioPtr<aubio_tempo_t> tempo(new_aubio_tempo("default", WINDOW, HOP, static_cast<uint_t>(sampleRate)));
    AubioPtr<fvec_t> out(new_fvec(1));
    BeatGrid grid;
    for (size_t at = 0; at + HOP <= samples.size(); at += HOP)
    {
        const fvec_t in = FvecView(samples.data() + at, HOP);
        aubio_tempo_do(tempo.get(), &in, out.get());
        if (out->data[0] == 0.0f) continue;
        const double beat = aubio_tempo_get_last_s(tempo.get());
        // The 0.05 s margin drops near repeats and keeps the times strictly rising.
        if (beat > 0.0 && (grid.beats.empty() || beat > grid.beats.back() + 0.05)) grid.beats.push_back(beat);
    }
    grid.secondsPerBeat = MedianInterval(grid.beats);
    return grid;
}

} // namespace audiochart
