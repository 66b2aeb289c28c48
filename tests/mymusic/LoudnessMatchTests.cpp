/*
 * Checks that the computed gain brings recordings of different level to one target loudness
 * without clipping. The same synthetic song is scaled to three levels, the gain is applied, and
 * libebur128 measures the result independently.
 */
#include "mymusic/LoudnessMatch.h"
#include "tests/audiochart/SongFixture.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <gtest/gtest.h>

namespace
{

// Measures integrated loudness over the whole signal, which is passed as a single channel.
double Loudness(const std::vector<float>& samples, int rate)
{
    ebur128_state* state = ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I);
    ebur128_add_frames_float(state, samples.data(), samples.size());
    double loudness = 0.0;
    ebur128_loudness_global(state, &loudness);
    ebur128_destroy(&state);
    return loudness;
}

TEST(LoudnessMatch, QuietAndLoudMastersComeOutAtTheShippedSongsLoudness)
{
    const auto song = audiochart_test::MakeFixtureSong(12.0);
    int unheld = 0;
    for (const float master : {0.05f, 0.3f, 1.0f})
    {
        SCOPED_TRACE(master);
        std::vector<float> samples = song.samples;
        for (float& s : samples) s *= master;
        const float gain = mymusic::LoudnessGain(samples, song.sampleRate);
        float peak = 0.0f;
        // Applies the gain in place while finding the peak, so the loudness below is that of the
        // adjusted samples.
        for (float& s : samples) peak = std::max(peak, std::abs(s *= gain));
        EXPECT_LT(peak, 1.0f) << "never clipped";
        // Held below full scale, a peaky master may end quieter, never louder.
        const double loudness = Loudness(samples, song.sampleRate);
        EXPECT_LE(loudness, mymusic::SHIPPED_LOUDNESS_LUFS + 0.5);
        // A peak this high counts as held back, so only the upper loudness limit applies.
        if (peak >= 0.97f) continue;
        ++unheld;
        EXPECT_NEAR(loudness, mymusic::SHIPPED_LOUDNESS_LUFS, 0.5);
    }
    EXPECT_GT(unheld, 0) << "the fixture reaches the target without the peak hold";
    EXPECT_EQ(mymusic::LoudnessGain(std::vector<float>(22050 * 5, 0.0f), 22050), 1.0f) << "silence is left alone";
}

} // namespace
