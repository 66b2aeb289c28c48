/*
 * Checks chart making on synthetic songs whose note times and keys are known exactly. Audio from
 * the fixture goes through ChartFromAudio, and the resulting bytes are read back with the game's
 * own note loader, so the tests judge what a player would get. Lane choice is checked one step
 * earlier, on the plan, and audio without a beat must be turned down with a reason.
 */
#include "audiochart/AudioChart.h"
#include "chart/NoteGeneration.h"
#include "tests/audiochart/SongFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

using Nuvari::Data::Difficulty;
using Nuvari::Data::NoteData;

audiochart::DecodedAudio FixtureAudio(const audiochart_test::FixtureSong& song)
{
    audiochart::DecodedAudio audio;
    audio.sampleRate = song.sampleRate;
    audio.samples = song.samples;
    return audio;
}

// Relies on the loader calling back before it returns; if it never calls back, the result is empty
// and the caller's check for notes fails.
std::vector<NoteData> Notes(const std::vector<uint8_t>& chart, Difficulty difficulty)
{
    std::vector<NoteData> notes;
    Nuvari::Data::NoteGeneration::LoadFileContent(
        chart, difficulty, [&](std::vector<NoteData> got) { notes = std::move(got); }, nullptr);
    return notes;
}

// Gives 1e9 for an empty list, so a missing reference fails the tolerance check instead of passing
// it.
double Nearest(const std::vector<double>& times, double t)
{
    double best = 1e9;
    for (const double x : times) best = std::min(best, std::abs(x - t));
    return best;
}

TEST(AudioChart, TheChartReadsLikeAShippedOneWithEveryDifficultyOnTheNotes)
{
    const auto song = audiochart_test::MakeFixtureSong();
    const auto chart = audiochart::ChartFromAudio(FixtureAudio(song));
    ASSERT_TRUE(chart) << chart.ErrorText();
    size_t previousCount = 0;
    for (int d = 0; d < 5; ++d)
    {
        SCOPED_TRACE(d);
        const auto difficulty = static_cast<Difficulty>(d);
        const std::vector<NoteData> notes = Notes(*chart, difficulty);
        ASSERT_FALSE(notes.empty());
        EXPECT_GT(notes.size(), previousCount); // more notes on every harder level
        previousCount = notes.size();
        for (size_t i = 0; i < notes.size(); ++i)
        {
            // Fixture notes are 0.25 s apart, so a tolerance of 30 ms can match only one of them.
            EXPECT_LE(Nearest(song.noteTimes, notes[i].timeAppear), 0.030) << "note " << i;
            EXPECT_EQ(notes[i].type, Nuvari::Data::NoteDataType::Single);
            if (i > 0) EXPECT_GT(notes[i].timeAppear, notes[i - 1].timeAppear);
        }
    }
    const std::vector<NoteData> easy = Notes(*chart, Difficulty::Easy);
    // 24 is the fixture's default length in seconds and must change with it. The bounds allow 15
    // to 48 Easy notes out of the 88 in the song.
    const double perSecond = static_cast<double>(easy.size()) / 24.0;
    EXPECT_GE(perSecond, 0.6);
    EXPECT_LE(perSecond, 2.0);
    // The limit lies between the fixture's eighth note (0.25 s) and its beat (0.5 s), which keeps
    // Easy from using neighbouring eighths.
    for (size_t i = 1; i < easy.size(); ++i) EXPECT_GE(easy[i].timeAppear - easy[i - 1].timeAppear, 0.3f);
}

TEST(AudioChart, TheSameAudioGivesTheSameBytes)
{
    const auto audio = FixtureAudio(audiochart_test::MakeFixtureSong());
    const auto first = audiochart::ChartFromAudio(audio);
    const auto second = audiochart::ChartFromAudio(audio);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
}

TEST(AudioChart, LanesClimbWithTheMelody)
{
    const auto song = audiochart_test::MakeFixtureSong();
    const auto plan = audiochart::PlanFromAudio(FixtureAudio(song));
    ASSERT_TRUE(plan) << plan.ErrorText();
    const auto& notes = plan->levels[4];
    size_t moves = 0, followed = 0;
    for (size_t i = 1; i < notes.size(); ++i)
    {
        // Maps a planned time back to the key of the closest fixture note; at equal distance the
        // earlier note wins.
        auto keyAt = [&](double t) {
            size_t best = 0;
            for (size_t k = 0; k < song.noteTimes.size(); ++k)
                if (std::abs(song.noteTimes[k] - t) < std::abs(song.noteTimes[best] - t)) best = k;
            return song.noteKeys[best];
        };
        const float step = keyAt(notes[i].time) - keyAt(notes[i - 1].time);
        // Pairs with a repeated key or an unchanged lane say nothing about direction, so they
        // count neither for nor against.
        if (step == 0.0f || notes[i].lane == notes[i - 1].lane) continue;
        ++moves;
        followed += (step > 0) == (notes[i].lane > notes[i - 1].lane);
    }
    // Keeps the ratio below from dividing by zero or resting on a handful of moves.
    ASSERT_GT(moves, 10u);
    EXPECT_GE(static_cast<double>(followed) / static_cast<double>(moves), 0.8);
}

TEST(AudioChart, AudioWithoutBeatsIsRefused)
{
    const struct
    {
        const char* name;
        std::vector<float> samples;
    } cases[] = {
        {"silence", std::vector<float>(22050 * 20, 0.0f)},
        {"steady tone",
         [] {
             // Twenty seconds of an even sine: 0.1 radians per sample at 22050 Hz is about 351 Hz,
             // with sound throughout but no attacks to take for beats.
             std::vector<float> tone(22050 * 20);
             for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(0.1f * static_cast<float>(i));
             return tone;
         }()},
    };
    for (const auto& c : cases)
    {
        audiochart::DecodedAudio audio;
        audio.sampleRate = 22050;
        audio.samples = c.samples;
        const auto chart = audiochart::ChartFromAudio(audio);
        ASSERT_FALSE(chart) << c.name;
        EXPECT_NE(chart.ErrorText().find("no beats found"), std::string::npos) << c.name << ": " << chart.ErrorText();
    }
}

} // namespace
