/*
 * Checks how taps on a metronome become a measured lag, and that the click track heard meanwhile
 * keeps the same beat times. Taps go into a CalibrationTaps object, which decides for each one
 * whether it counts, and Measure() then gives the median and spread in milliseconds, or nothing
 * when too few beats were tapped. The second half reads the generated samples directly. Both
 * halves take their times from CalibrationTaps::BeatTime, the clock that ties the sound to the
 * taps.
 */
#include "engine/audio/AudioClip.h"
#include "options/CalibrationClickTrack.h"
#include "options/CalibrationTaps.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
TEST(CalibrationTaps, TheMedianLagAndItsSpreadComeFromTheBeatsThatWereTapped)
{
    // The spread is the median distance from the median. In the jittery case the median is -20 and
    // the twelve distances sort to six 0s, then 5, 5, 10, 10, 15, 15; the middle two are 0 and 5,
    // which gives 2.5. Seven tapped beats give no result, ten are enough.
    const struct
    {
        const char* what;
        std::vector<double> lagsMs; // one tap per beat from the first, late by this much
        bool measured;
        double medianMs, spreadMs;
    } cases[] = {
        {"steady", std::vector<double>(16, 40.0), true, 40.0, 0.0},
        {"early and jittery", {-20, -30, -10, -20, -25, -15, -20, -20, -35, -5, -20, -20}, true, -20.0, 2.5},
        {"one stray tap does not pull the median", {10, 10, 12, 8, 10, 10, 10, 390, 10, 10}, true, 10.0, 0.0},
        {"too few beats", {30, 30, 30, 30, 30, 30, 30}, false, 0, 0},
    };
    for (const auto& c : cases)
    {
        CalibrationTaps taps;
        // Beats are numbered from the start of the lead-in, so the first one that counts is
        // LEAD_IN_BEATS. BeatTime is in seconds and the lag in milliseconds.
        for (std::size_t beat = 0; beat < c.lagsMs.size(); ++beat)
            taps.Tap(CalibrationTaps::BeatTime(CalibrationTaps::LEAD_IN_BEATS + static_cast<int>(beat)) +
                     c.lagsMs[beat] / 1000.0);
        const auto result = taps.Measure();
        ASSERT_EQ(result.has_value(), c.measured) << c.what;
        if (!result) continue;
        EXPECT_NEAR(result->medianMs, c.medianMs, 1e-6) << c.what;
        EXPECT_NEAR(result->spreadMs, c.spreadMs, 1e-6) << c.what;
    }
}

TEST(CalibrationTaps, TapsInTheLeadInAfterTheEndOrTwiceOnABeatDoNotCount)
{
    CalibrationTaps taps;
    EXPECT_FALSE(taps.Tap(CalibrationTaps::BeatTime(0)));
    EXPECT_FALSE(taps.Tap(CalibrationTaps::BeatTime(CalibrationTaps::LEAD_IN_BEATS - 1) + 0.1));
    // A tap 0.3 s early already belongs to the first counted beat, so the nearer tap that follows
    // is refused as a second one on that beat.
    EXPECT_TRUE(taps.Tap(CalibrationTaps::BeatTime(CalibrationTaps::LEAD_IN_BEATS) - 0.3));
    EXPECT_FALSE(taps.Tap(CalibrationTaps::BeatTime(CalibrationTaps::LEAD_IN_BEATS) + 0.05));
    EXPECT_FALSE(taps.Tap(CalibrationTaps::EndTime() + 0.01));
    EXPECT_EQ(taps.Count(), 1);
}

// The taps are read against the track's position, so a click off its beat would shift every offset.
TEST(CalibrationClickTrack, EachClickStartsOnItsBeatTheLeadInSoundsLowerAndTheRestIsSilence)
{
    const engine::PcmData pcm = CalibrationClickTrack::Samples();
    const int rate = CalibrationClickTrack::SAMPLE_RATE;
    ASSERT_EQ(pcm.sampleRate, rate);
    EXPECT_GT(static_cast<double>(pcm.samples.size()) / rate, CalibrationTaps::EndTime() + 0.5);
    const auto clickLength = static_cast<std::size_t>(CalibrationClickTrack::CLICK_SECONDS * rate);
    std::vector<bool> inClick(pcm.samples.size(), false);
    for (int beat = 0; beat < CalibrationTaps::LEAD_IN_BEATS + CalibrationTaps::TAP_BEATS; ++beat)
    {
        // Rounded to the nearest sample; cutting the fraction off could land one sample early and
        // make the silence check look at the wrong place.
        const auto start = static_cast<std::size_t>(std::llround(CalibrationTaps::BeatTime(beat) * rate));
        ASSERT_LT(start + clickLength, pcm.samples.size());
        EXPECT_EQ(pcm.samples[start - 1], 0) << "beat " << beat;
        // The second sample is tested because a wave that starts from zero has a first sample of
        // 0.
        EXPECT_NE(pcm.samples[start + 1], 0) << "beat " << beat;
        // A tone changes sign twice in each cycle, so the count tells its pitch: 0.03 × 660 × 2 is
        // 39.6.
        int signChanges = 0;
        for (std::size_t i = start; i < start + clickLength; ++i)
        {
            inClick[i] = true;
            if (i > start && (pcm.samples[i] < 0) != (pcm.samples[i - 1] < 0)) ++signChanges;
        }
        // 0.03 s of 660 Hz changes sign about 40 times, of 1320 Hz about 80.
        const int expected = beat < CalibrationTaps::LEAD_IN_BEATS ? 40 : 80;
        EXPECT_NEAR(signChanges, expected, 3) << "beat " << beat;
    }
    // Needs inClick filled for every beat first; whatever is left unmarked must be exactly 0, so a
    // click may not ring on past its length.
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        if (!inClick[i]) ASSERT_EQ(pcm.samples[i], 0) << "sample " << i;
    EXPECT_NEAR(CalibrationClickTrack::Make()->Length(), static_cast<double>(pcm.samples.size()) / rate, 1e-9);
}
} // namespace
