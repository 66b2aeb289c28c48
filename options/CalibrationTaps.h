#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine
{
class AudioClip;
}

/// The measure behind the calibration page: a steady click track, and the player's taps on its beats,
/// read against the track's own position (the audio clock). The median lag of the taps is how much
/// later than the mixer's output the player hears and answers.
class CalibrationTaps
{
public:
    static constexpr int LEAD_IN_BEATS = 4;
    static constexpr int TAP_BEATS = 16;
    /// Far enough apart that a lag of up to 0.4 s still belongs to its own beat.
    static constexpr double BEAT_SECONDS = 0.8;
    static constexpr double FIRST_BEAT = 0.5;

    struct Result
    {
        double medianMs = 0.0;
        /// Median distance of the taps from their median.
        double spreadMs = 0.0;
        int taps = 0;
    };

    /// The click track: LEAD_IN_BEATS + TAP_BEATS clicks BEAT_SECONDS apart from FIRST_BEAT, the lead-in
    /// ones lower, then a second of silence.
    static std::shared_ptr<engine::AudioClip> ClickTrack();
    /// The time of beat `index` (0-based, lead-in included) in the track.
    static double BeatTime(int index) { return FIRST_BEAT + index * BEAT_SECONDS; }
    /// When the taps are over: half a beat after the last one.
    static double EndTime() { return BeatTime(LEAD_IN_BEATS + TAP_BEATS - 1) + BEAT_SECONDS / 2; }

    /// A tap at track position `seconds`; taps in the lead-in, past the end or a second tap on one beat
    /// do not count. True when it counted.
    bool Tap(double seconds);
    int Count() const { return static_cast<int>(m_lags.size()); }
    /// The beat to tap next (0-based among the 16), from the track position.
    static int BeatAt(double seconds);
    /// The median and spread once at least half of the beats were tapped; nullopt before.
    std::optional<Result> Measure() const;
    void Clear();

private:
    std::vector<double> m_lags;
    std::vector<int> m_beats;
};
