/*
 * Matches each tap to its nearest beat, keeps how late it came (negative when early) and reduces
 * the lags to medians, which a few stray taps barely move.
 */
#include "options/CalibrationTaps.h"

#include <algorithm>
#include <cmath>

namespace
{
// Needs at least one value, which Measure's minimum count ensures; sorting works on a copy.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
} // namespace

int CalibrationTaps::BeatAt(double seconds)
{
    // Rounds to the nearest beat: a tap at 3.9 s gives floor(4.25 + 0.5) = 4, less the lead-in 0,
    // with a lag of 0.2 s.
    const double beat = std::floor((seconds - FIRST_BEAT) / BEAT_SECONDS + 0.5);
    return static_cast<int>(beat) - LEAD_IN_BEATS;
}

bool CalibrationTaps::Tap(double seconds)
{
    const int beat = BeatAt(seconds);
    if (beat < 0 || beat >= TAP_BEATS) return false;
    if (std::find(m_beats.begin(), m_beats.end(), beat) != m_beats.end()) return false;
    m_beats.push_back(beat);
    m_lags.push_back(seconds - BeatTime(beat + LEAD_IN_BEATS));
    return true;
}

std::optional<CalibrationTaps::Result> CalibrationTaps::Measure() const
{
    if (Count() < TAP_BEATS / 2) return std::nullopt;
    Result result;
    result.taps = Count();
    const double median = Median(m_lags);
    std::vector<double> distances;
    for (double lag : m_lags) distances.push_back(std::fabs(lag - median));
    result.medianMs = median * 1000.0;
    result.spreadMs = Median(distances) * 1000.0;
    return result;
}

void CalibrationTaps::Clear()
{
    m_lags.clear();
    m_beats.clear();
}
