/*
 * Checks how ContentNoteGenerator turns MIDI bytes into the notes of one difficulty. Charts are
 * written with MidiWriter, mostly through Chart, which puts a separate tempo track first; Generate
 * runs them and records which callbacks were called with what, and Notes adds the checks for a
 * successful run. Expected times are worked out from ticks, usually with the default of 0.5
 * seconds per quarter note and 480 ticks. Bad input ends either in the error callback or in an
 * exception, and the last two tests keep these apart.
 */
#include "chart/ChartErrors.h"
#include "chart/ChartLog.h"
#include "chart/ContentNoteGenerator.h"
#include "chart/MidiWriter.h"
#include "tests/chart/ChartTestHelpers.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using Nuvari::Data::ContentNoteGenerator;
using Nuvari::Data::Difficulty;
using Nuvari::Data::NoteData;
using Nuvari::Data::NoteDataType;
using Nuvari::Synth::BinaryContent::MidiWriter;

namespace
{

/// What one GenerateNotes call reported.
struct Outcome
{
    // An empty optional means that the callback was never called, which differs from a call with
    // an empty list.
    std::optional<std::vector<NoteData>> completed;
    std::optional<float> progress;
    std::optional<std::string> error;
};

Outcome Generate(const std::vector<uint8_t>& midi, Difficulty difficulty)
{
    Outcome outcome;
    ContentNoteGenerator generator;
    // The callbacks write to a local by reference and the result is returned right after the call,
    // so this relies on GenerateNotes calling them before it returns.
    generator.GenerateNotes(
        midi, difficulty, [&](float progress, const std::vector<NoteData>&) { outcome.progress = progress; },
        [&](std::vector<NoteData> notes) { outcome.completed = std::move(notes); },
        [&](const std::string& text) { outcome.error = text; });
    return outcome;
}

std::vector<NoteData> Notes(const MidiWriter& writer, Difficulty difficulty = Difficulty::Easy)
{
    Outcome outcome = Generate(writer.Bytes(), difficulty);
    EXPECT_EQ(outcome.progress, 1.0f);
    EXPECT_TRUE(outcome.completed.has_value());
    // The expectations above don't stop the test. An empty list keeps a failed run from crashing
    // here, and the caller's size check then reports it.
    return outcome.completed.value_or(std::vector<NoteData>{});
}

/// A chart with a tempo track (tempo 0 leaves the default) and one track of the given writes.
template <typename Write> MidiWriter Chart(Write write, uint16_t ticksPerQuarterNote = 480, uint32_t tempo = 0)
{
    MidiWriter writer(ticksPerQuarterNote);
    MidiWriter::Track& conductor = writer.AddTrack();
    if (tempo != 0) conductor.Tempo(0, tempo);
    conductor.EndOfTrack();
    write(writer.AddTrack());
    return writer;
}

} // namespace

TEST(ContentNoteGenerator, KeysBelongToTheFirstBandThatHoldsThem)
{
    // Keys that no other band claims, such as 48, 59, 103 and 125, come out as Easy, and so does
    // 200, which lies above the MIDI range of 0 to 127.
    const std::vector<std::pair<int, Difficulty>> cases{
        {62, Difficulty::SuperEasy},  {60, Difficulty::SuperEasy}, {64, Difficulty::SuperEasy},
        {65, Difficulty::Easy},       {74, Difficulty::Easy},      {84, Difficulty::Normal},
        {88, Difficulty::Normal},     {96, Difficulty::Advanced},  {100, Difficulty::Advanced},
        {102, Difficulty::Advanced},  {103, Difficulty::Easy},     {120, Difficulty::SuperHard},
        {124, Difficulty::SuperHard}, {125, Difficulty::Easy},     {48, Difficulty::Easy},
        {59, Difficulty::Easy},       {200, Difficulty::Easy}};
    for (const auto& [key, difficulty] : cases)
        EXPECT_EQ(ContentNoteGenerator::GetSuitableDifficulty(static_cast<uint8_t>(key)), difficulty) << key;
}

TEST(ContentNoteGenerator, TimesComeFromTicksAndTheDefaultTempo)
{
    const auto notes = Notes(Chart([](MidiWriter::Track& t) { t.NoteOn(960, 0, 74, 100).NoteOff(86, 0, 74); }));
    ASSERT_EQ(notes.size(), 1u);
    // 960 ticks / 480 per quarter note * 0.5 seconds = 1 second.
    EXPECT_FLOAT_EQ(notes[0].timeAppear, 1.0f);
    EXPECT_EQ(notes[0].nodeID, 74);
    EXPECT_EQ(notes[0].stringIndex, 2);
    EXPECT_EQ(notes[0].noteOrder, 0);
    EXPECT_FALSE(notes[0].isSlash);
    EXPECT_FALSE(notes[0].isShake);
    EXPECT_EQ(notes[0].numberNoteID, 0);
}

TEST(ContentNoteGenerator, NotesLongerThan86TicksAreHeld)
{
    const auto notes = Notes(Chart([](MidiWriter::Track& t) {
        // All times are deltas: the first note covers ticks 0 to 86, the second 86 to 173. 86 is
        // the last length that still counts as a single note with duration 0.
        t.NoteOn(0, 0, 72, 100).NoteOff(86, 0, 72).NoteOn(0, 0, 73, 100).NoteOff(87, 0, 73);
    }));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].duration, 0.0f);
    EXPECT_EQ(notes[0].type, NoteDataType::Single);
    const float secondsPerTick = 0.5f / 480.0f;
    EXPECT_FLOAT_EQ(notes[1].duration, secondsPerTick * 87.0f);
    EXPECT_EQ(notes[1].type, NoteDataType::Multi);
    EXPECT_FLOAT_EQ(notes[1].timeAppear, secondsPerTick * 86.0f);
}

TEST(ContentNoteGenerator, TheFirstTempoInTrackOrderTimesTheWholeChart)
{
    // Tempo only in track 1, a second one later: the first is used throughout.
    MidiWriter writer(480);
    writer.AddTrack().EndOfTrack();
    writer.AddTrack()
        .Tempo(0, 250000)
        .NoteOn(960, 0, 74, 1)
        .Tempo(0, 1000000)
        .NoteOff(10, 0, 74)
        .NoteOn(960, 0, 74, 1)
        .NoteOff(10, 0, 74);
    auto notes = Notes(writer);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0].timeAppear, 0.5f);
    // The second note starts at 960 + 10 + 960 = 1930 ticks, timed at 0.25 seconds per quarter
    // note although the slower tempo came before it.
    EXPECT_FLOAT_EQ(notes[1].timeAppear, 0.25f * 1930.0f / 480.0f);

    // Track order beats time: a tempo late in track 0 wins over one at tick 0 of track 1.
    MidiWriter late(480);
    late.AddTrack().Tempo(5000, 1000000);
    // 480 ticks are one quarter note: 1 second at track 0's tempo, but 0.25 at this track's own.
    late.AddTrack().Tempo(0, 250000).NoteOn(480, 0, 74, 1).NoteOff(10, 0, 74);
    notes = Notes(late);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FLOAT_EQ(notes[0].timeAppear, 1.0f);
}

TEST(ContentNoteGenerator, OverlappingNotesOfOneKeyPairLastInFirstOut)
{
    const auto notes = Notes(Chart([](MidiWriter::Track& t) {
        // The note-ons fall on ticks 0 and 100, the note-offs on 200 and 400. The first note-off
        // is on channel 0 yet closes the note opened on channel 1, so only the key decides the
        // pairing.
        t.NoteOn(0, 0, 74, 1).NoteOn(100, 1, 74, 1).NoteOff(100, 0, 74).NoteOff(200, 1, 74);
    }));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0].timeAppear, 100 * 0.5f / 480.0f); // the later note-on closes first
    EXPECT_FLOAT_EQ(notes[1].timeAppear, 0.0f);
    EXPECT_FLOAT_EQ(notes[1].duration, 400 * 0.5f / 480.0f);
}

TEST(ContentNoteGenerator, NotesAreListedInNoteOffOrder)
{
    // A long note starting first ends last: it comes second. Velocity-0 note-ons close notes too.
    const auto notes = Notes(Chart([](MidiWriter::Track& t) {
        // Key 76 sounds from tick 10 to 20 and key 72 from 0 to 520, so 76 is finished first and
        // gets order 0.
        t.NoteOn(0, 0, 72, 1).NoteOn(10, 0, 76, 1).NoteOn(10, 0, 76, 0).NoteOff(500, 0, 72);
    }));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].nodeID, 76);
    EXPECT_EQ(notes[0].noteOrder, 0);
    EXPECT_EQ(notes[1].nodeID, 72);
    EXPECT_EQ(notes[1].noteOrder, 1);
    EXPECT_EQ(notes[1].type, NoteDataType::Multi);
}

TEST(ContentNoteGenerator, NotesPairAcrossTracksAndOtherBandsAreStillPopped)
{
    MidiWriter writer(480);
    writer.AddTrack().NoteOn(0, 0, 62, 1).NoteOn(0, 0, 74, 1).NoteOff(100, 5, 62);
    // Merged by time, 74 closes at tick 50, a second 62 opens at 60, and the note-offs for 62 come
    // at 100 and 160. The channels differ and are ignored.
    writer.AddTrack().NoteOff(50, 3, 74).NoteOn(10, 0, 62, 1).NoteOff(100, 0, 62);
    const auto easy = Notes(writer, Difficulty::Easy);
    ASSERT_EQ(easy.size(), 1u);
    // Held for 50 ticks, which is under the limit for a held note, so the duration is 0.
    EXPECT_FLOAT_EQ(easy[0].duration, 0.0f);
    const auto superEasy = Notes(writer, Difficulty::SuperEasy);
    ASSERT_EQ(superEasy.size(), 2u);
    EXPECT_FLOAT_EQ(superEasy[0].timeAppear, 60 * 0.5f / 480.0f); // the later 62 closed at tick 100 first
    EXPECT_FLOAT_EQ(superEasy[1].timeAppear, 0.0f);
}

TEST(ContentNoteGenerator, ADifficultyWithoutNotesStillCompletes)
{
    // The only key belongs to Easy. Notes itself checks that completion and full progress are
    // still reported.
    const auto notes =
        Notes(Chart([](MidiWriter::Track& t) { t.NoteOn(0, 0, 74, 1).NoteOff(10, 0, 74); }), Difficulty::SuperHard);
    EXPECT_TRUE(notes.empty());
}

TEST(ContentNoteGenerator, EmptyContentIsReportedToOnError)
{
    std::vector<std::string> warnings;
    const ProcessStateGuard state;
    // The sink refers to a local vector, so it must not be called after this test has ended.
    Nuvari::ChartLog::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    const Outcome outcome = Generate({}, Difficulty::Easy);
    EXPECT_EQ(outcome.error, "MIDI file is empty");
    EXPECT_FALSE(outcome.completed.has_value());
    EXPECT_FALSE(outcome.progress.has_value());
    EXPECT_EQ(warnings,
              std::vector<std::string>{"Trying to parse note data from empty MIDI content, stopping progress..."});
}

TEST(ContentNoteGenerator, FailuresAreRaisedWithoutCallbacks)
{
    MidiWriter oneTrack;
    // The note is complete, but the file has a single track, and that alone makes the generation
    // fail.
    oneTrack.AddTrack().NoteOn(0, 0, 74, 1).NoteOff(10, 0, 74);
    const std::vector<uint8_t> strayNoteOff = Chart([](MidiWriter::Track& t) { t.NoteOff(10, 0, 74); }).Bytes();
    // The second note-off finds no open note for its key. 62 lies outside the Easy band asked for
    // below, so pairing errors count for keys that would be left out anyway.
    const std::vector<uint8_t> twiceClosed =
        Chart([](MidiWriter::Track& t) { t.NoteOn(0, 0, 62, 1).NoteOff(10, 0, 62).NoteOff(10, 0, 62); }).Bytes();

    for (const auto& midi : {oneTrack.Bytes(), strayNoteOff, twiceClosed})
    {
        Outcome outcome;
        EXPECT_THROW(outcome = Generate(midi, Difficulty::Easy), Nuvari::NoteGenerationError);
        EXPECT_FALSE(outcome.completed || outcome.progress || outcome.error);
    }
    // Bytes that are no MIDI file raise the reader's own chain of messages.
    const auto messages = chart_test::ErrorMessagesOf([] { Generate(chart_test::Bytes({'x'}), Difficulty::Easy); });
    EXPECT_EQ(messages, (std::vector<std::string>{"Midi Failed to Load!", "Not a valid midi file!"}));
}
