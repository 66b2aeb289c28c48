/*
 * Compares three ways of reading the same MIDI bytes: the full reader, the direct reader and the
 * generator. The full reader's result is the reference throughout. Random valid charts must be
 * accepted by the direct reader with identical notes, damaged ones must end in the same notes or
 * errors through the generator, and a few built by hand must be declined by the direct reader yet
 * still come out right. Fixed seeds make each failing round repeatable.
 */
#include "chart/BinaryContentFile.h"
#include "chart/ContentNoteGenerator.h"
#include "chart/DirectNoteReader.h"
#include "chart/MidiWriter.h"
#include "tests/chart/ChartTestHelpers.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

using Nuvari::Data::ContentNoteGenerator;
using Nuvari::Data::Difficulty;
using Nuvari::Data::DirectNoteReader;
using Nuvari::Data::NoteData;
using Nuvari::Synth::BinaryContent::BinaryContentFile;
using Nuvari::Synth::BinaryContent::MidiWriter;

namespace
{

/// What the full reader makes of `midi`: its notes, or the messages of its error.
struct Result
{
    std::vector<NoteData> notes;
    std::vector<std::string> error;
};

// Notes are assigned only once generation has returned, so a chart that throws leaves them empty
// and fills the messages instead.
Result FullReader(const std::vector<uint8_t>& midi, Difficulty difficulty)
{
    Result result;
    result.error = chart_test::ErrorMessagesOf([&] {
        BinaryContentFile file(midi);
        result.notes = ContentNoteGenerator::GenerateFromFile(file, difficulty);
    });
    return result;
}

// Goes through the generator's callback entry point. The callback must run before the call
// returns, because the result is read straight after.
Result Generator(const std::vector<uint8_t>& midi, Difficulty difficulty)
{
    Result result;
    result.error = chart_test::ErrorMessagesOf([&] {
        ContentNoteGenerator().GenerateNotes(
            midi, difficulty, nullptr, [&](std::vector<NoteData> notes) { result.notes = std::move(notes); }, nullptr);
    });
    return result;
}

/// Notes equal to the bit, times included.
void ExpectSameNotes(const std::vector<NoteData>& actual, const std::vector<NoteData>& expected)
{
    // A fatal check, since the loop indexes both lists by the length of the first. It leaves only
    // this helper, not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
    {
        const NoteData& a = actual[i];
        const NoteData& e = expected[i];
        // Comparing bits is stricter than comparing floats: 0.0 and -0.0 count as different here,
        // so both readers have to do the same arithmetic in the same order.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.timeAppear), std::bit_cast<std::uint32_t>(e.timeAppear)) << i;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.duration), std::bit_cast<std::uint32_t>(e.duration)) << i;
        EXPECT_EQ(a.nodeID, e.nodeID) << i;
        EXPECT_EQ(a.stringIndex, e.stringIndex) << i;
        EXPECT_EQ(a.noteOrder, e.noteOrder) << i;
        EXPECT_EQ(a.type, e.type) << i;
        EXPECT_EQ(a.isSlash, e.isSlash) << i;
        EXPECT_EQ(a.isShake, e.isShake) << i;
        EXPECT_EQ(a.numberNoteID, e.numberNoteID) << i;
    }
}

/// A chart of several tracks whose notes each close in their own track, with many ties, overlapping
/// notes of a key, keys of every band, long deltas, both kinds of note-off, running status, tempos in
/// any track and the other kinds of events between the notes.
std::vector<uint8_t> RandomChart(std::mt19937& random)
{
    constexpr std::array<uint8_t, 8> KEYS{60, 64, 72, 74, 76, 88, 100, 124};
    MidiWriter writer(static_cast<uint16_t>(96 + random() % 900));
    const int trackCount = 2 + static_cast<int>(random() % 9);
    for (int t = 0; t < trackCount; ++t)
    {
        MidiWriter::Track& track = writer.AddTrack().RunningStatus(random() % 2 == 0);
        // Keys started in this track and not yet ended. Note-offs are drawn only from here, so
        // none refers to another track; notes still open at the end stay unclosed.
        std::vector<uint8_t> open;
        const int events = static_cast<int>(random() % 120);
        for (int e = 0; e < events; ++e)
        {
            // About one delta in eight may be as long as 99999 ticks; the others are 0 to 2, which
            // produces many events on the same tick.
            const uint32_t delta = random() % 8 == 0 ? random() % 100000 : random() % 3;
            // Drawn anew for every event, so a note may be ended on another channel than the one
            // it started on.
            const auto channel = static_cast<uint8_t>(random() % 16);
            switch (random() % 12)
            {
            case 0: track.Tempo(delta, 100000 + random() % 900000); break;
            case 1:
                track.Controller(delta, channel, 7, 100).ProgramChange(0, channel, 3).PitchBend(0, channel, 9000);
                break;
            case 2: track.TrackName(delta, "part").Raw(0, chart_test::Bytes({0xF0, 0x7E, 0x01, 0xF7})); break;
            case 3:
            case 4:
            case 5:
            case 6:
            {
                const uint8_t key = KEYS[random() % KEYS.size()];
                // Velocity runs from 1 to 127. A 0 would make this a note-off and put the list of
                // open keys out of step.
                track.NoteOn(delta, channel, key, static_cast<uint8_t>(1 + random() % 127));
                open.push_back(key);
                break;
            }
            // Five of the twelve draws end a note against four that start one, which keeps the
            // list of open notes from growing steadily. With nothing open, the draw writes no
            // event.
            default:
                if (open.empty()) break;
                const size_t which = random() % open.size();
                if (random() % 2 == 0)
                    track.NoteOff(delta, channel, open[which]);
                else
                    track.NoteOn(delta, channel, open[which], 0);
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(which));
                break;
            }
        }
        // About half the tracks go without the end marker, so the readers must also cope with a
        // track that just runs out of data.
        if (random() % 2 == 0) track.EndOfTrack();
    }
    return writer.Bytes();
}

} // namespace

TEST(DirectNoteReader, GivesTheFullReadersNotesOnRandomCharts)
{
    std::mt19937 random(4321);
    for (int round = 0; round < 300; ++round)
    {
        const std::vector<uint8_t> midi = RandomChart(random);
        for (int d = 0; d < 5; ++d)
        {
            const auto difficulty = static_cast<Difficulty>(d);
            const Result expected = FullReader(midi, difficulty);
            // The charts are meant to be valid, so an error here points at RandomChart or the full
            // reader, not at the direct one.
            ASSERT_TRUE(expected.error.empty()) << "round " << round;
            const auto direct = DirectNoteReader::TryRead(midi, difficulty);
            // Declining would be allowed in general but not for these charts; otherwise the
            // comparison could be skipped without anyone noticing.
            ASSERT_TRUE(direct.has_value()) << "round " << round;
            ExpectSameNotes(*direct, expected.notes);
        }
    }
}

TEST(DirectNoteReader, BrokenChartsGetTheFullReadersErrors)
{
    // Damaged bytes (many of them still charts) must give the same notes or the same error chain.
    std::mt19937 random(8765);
    for (int round = 0; round < 2000; ++round)
    {
        std::vector<uint8_t> midi = RandomChart(random);
        const int damage = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < damage; ++i)
        {
            if (random() % 4 == 0)
                midi.resize(random() % midi.size());
            else if (!midi.empty())
                midi[random() % midi.size()] = static_cast<uint8_t>(random());
        }
        if (midi.empty()) continue;
        // Takes the five difficulties in turn, one per chart, which gives each of them 400 of the
        // 2000 rounds at most.
        const auto difficulty = static_cast<Difficulty>(round % 5);
        const Result expected = FullReader(midi, difficulty);
        const Result actual = Generator(midi, difficulty);
        ASSERT_EQ(actual.error, expected.error) << "round " << round;
        ExpectSameNotes(actual.notes, expected.notes);
        // Where the full reader reports an error, the direct one must return nothing, because it
        // has no way to pass on a message. It may decline a readable chart too, so that case isn't
        // checked.
        if (!expected.error.empty())
        {
            EXPECT_FALSE(DirectNoteReader::TryRead(midi, difficulty)) << "round " << round;
        }
    }
}

TEST(DirectNoteReader, LeavesWhatOnlyTheFullReaderOrdersToIt)
{
    // A note closed by another track, 32-bit ticks that wrap, and more open notes of one key than its
    // stack holds: the generator's notes are still the full reader's.
    MidiWriter acrossTracks;
    // Both notes start in the first track, at ticks 0 and 5, and end in the second, at 50 and 60.
    acrossTracks.AddTrack().NoteOn(0, 0, 74, 1).NoteOn(5, 0, 74, 1);
    acrossTracks.AddTrack().NoteOff(50, 3, 74).NoteOff(10, 3, 74);
    MidiWriter wrapping;
    // 0x0FFFFFFF is the largest delta a MIDI file can hold. No single track comes near 2^32 with
    // it, but the eighteen tracks together add up to more: 18 * 268435455 = 4831838190.
    wrapping.AddTrack().NoteOn(0x0FFFFFFF, 0, 74, 1).NoteOff(1, 0, 74);
    for (int i = 0; i < 17; ++i) wrapping.AddTrack().NoteOn(0x0FFFFFFF, 0, 73, 1).NoteOff(i, 0, 73);
    MidiWriter deep;
    MidiWriter::Track& chords = deep.AddTrack();
    // The deltas 0, 1, 2 repeat, so the fortieth note starts at tick 39, before any has ended: all
    // forty are open at once.
    for (int i = 0; i < 40; ++i) chords.NoteOn(static_cast<uint32_t>(i % 3), 0, 75, 1);
    for (int i = 0; i < 40; ++i) chords.NoteOff(static_cast<uint32_t>(i % 5 * 30), 0, 75);
    deep.AddTrack().NoteOn(3, 0, 75, 1).NoteOff(200, 0, 75);

    for (const MidiWriter* writer : {&acrossTracks, &wrapping, &deep})
    {
        const std::vector<uint8_t> midi = writer->Bytes();
        // Checks that these charts really are declined; without it the comparison below might
        // never exercise the full reader's path.
        EXPECT_FALSE(DirectNoteReader::TryRead(midi, Difficulty::Easy));
        const Result expected = FullReader(midi, Difficulty::Easy);
        ASSERT_TRUE(expected.error.empty());
        // Two empty lists would compare as equal, so the reference has to contain notes.
        ASSERT_FALSE(expected.notes.empty());
        const Result actual = Generator(midi, Difficulty::Easy);
        EXPECT_TRUE(actual.error.empty());
        ExpectSameNotes(actual.notes, expected.notes);
    }
}
