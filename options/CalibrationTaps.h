#pragma once

#include <optional>
#include <vector>

/// The measure behind the calibration page: the player's taps on the beats of a steady click track
/// (`CalibrationClickTrack` sounds them), read against the track's own position (the audio clock). The
/// median lag of the taps is how much later than the mixer's output the player hears and answers.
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
