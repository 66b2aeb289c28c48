#include "options/CalibrationTaps.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr int RATE = 48000;
constexpr double CLICK_SECONDS = 0.03;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
} // namespace

std::shared_ptr<engine::AudioClip> CalibrationTaps::ClickTrack()
{
    engine::PcmData pcm;
    pcm.sampleRate = RATE;
    pcm.channels = 1;
    pcm.samples.assign(static_cast<std::size_t>((EndTime() + 1.0) * RATE), 0);
    for (int beat = 0; beat < LEAD_IN_BEATS + TAP_BEATS; ++beat)
    {
        // A short tone that dies away; the beat's first sample is its start, exactly.
        const double pitch = beat < LEAD_IN_BEATS ? 660.0 : 1320.0;
        const auto start = static_cast<std::size_t>(std::llround(BeatTime(beat) * RATE));
        const auto length = static_cast<std::size_t>(CLICK_SECONDS * RATE);
        for (std::size_t i = 0; i < length && start + i < pcm.samples.size(); ++i)
        {
            const double t = static_cast<double>(i) / RATE;
            const double envelope = std::exp(-t / (CLICK_SECONDS / 4));
            pcm.samples[start + i] =
                static_cast<std::int16_t>(20000.0 * envelope * std::sin(2.0 * std::numbers::pi * pitch * t));
        }
    }
    return engine::AudioClip::FromPcm(std::move(pcm));
}

int CalibrationTaps::BeatAt(double seconds)
{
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
