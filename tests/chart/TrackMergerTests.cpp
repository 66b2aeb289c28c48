/*
 * Checks how BinaryContentFile merges its tracks into one list of event indices, ordered by
 * absolute tick, then by track, then by position in the track. CombinedTrack() merges when needed
 * and returns null for fewer than two tracks, while combinedTrack() only shows whether a merge has
 * taken place. The merged delta of an event goes into its sampleTime, next to the untouched
 * deltaTime. Expected orders are written out by hand for small charts and come from a simple
 * map-based merge for random ones.
 */
#include "chart/BinaryContentFile.h"
#include "chart/MidiWriter.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace Nuvari::Synth::BinaryContent;
using Meta = BinaryContentHelper::MidiMetaEvent;

namespace
{

/// The merge as the chart format defines it: a map from 32-bit absolute tick to the events at that
/// tick in visiting order. Returns (track, position in track) pairs in merged order.
std::vector<std::pair<size_t, size_t>> ReferenceOrder(const BinaryContentFile& file)
{
    // The map iterates by rising tick, and each list keeps the order of insertion. Visiting the
    // tracks from the lowest up thus settles ties without a comparison of track numbers.
    std::map<uint32_t, std::vector<std::pair<size_t, size_t>>> byTick;
    for (size_t t = 0; t < file.tracks().size(); ++t)
    {
        uint32_t tick = 0;
        const auto& events = file.tracks()[t].midiEvents;
        for (size_t i = 0; i < events.size(); ++i)
        {
            // The sum wraps at 2^32 on purpose: a delta of 2 after tick 0xFFFFFFFF gives tick 1,
            // and that event then sorts before earlier ones of its own track.
            tick += file.Event(events[i]).deltaTime;
            byTick[tick].emplace_back(t, i);
        }
    }
    std::vector<std::pair<size_t, size_t>> order;
    for (const auto& [tick, list] : byTick) order.insert(order.end(), list.begin(), list.end());
    return order;
}

} // namespace

TEST(TrackMerger, EqualTicksGoToTheLowerTrackFirst)
{
    MidiWriter writer;
    // The first track has events at ticks 0, 100, 150 and 150, the second at 0, 100, 110 and 110,
    // counting the end-of-track events.
    writer.AddTrack().ProgramChange(0, 0, 4).NoteOn(100, 0, 60, 1).NoteOff(50, 0, 60).EndOfTrack();
    writer.AddTrack().ProgramChange(0, 9, 2).NoteOn(100, 1, 61, 1).NoteOff(10, 1, 61).EndOfTrack();
    BinaryContentFile file(writer.Bytes());

    const BinaryContentTrack* combined = file.CombinedTrack();
    ASSERT_NE(combined, nullptr);
    std::vector<std::pair<uint8_t, uint32_t>> keysAndDeltas;
    for (uint32_t index : combined->midiEvents)
        keysAndDeltas.emplace_back(file.Event(index).parameter1, file.Event(index).sampleTime);
    // Each pair is the first parameter and the distance to the event before it in merged order.
    // The release of key 60 is 50 ticks after its note-on in the track, but 40 after the second
    // track's end at tick 110. The pairs {0, 0} are the end-of-track events.
    const std::vector<std::pair<uint8_t, uint32_t>> expected{{4, 0},   {2, 0}, {60, 100}, {61, 0},
                                                             {61, 10}, {0, 0}, {60, 40},  {0, 0}};
    EXPECT_EQ(keysAndDeltas, expected);
    EXPECT_EQ(combined->totalTime, 150u);
    EXPECT_EQ(combined->notesPlayed, 2u);
    // Both lists begin with program 0, and each change is added behind it. The change on channel
    // 9, the drum channel, goes to drumPrograms alone.
    EXPECT_EQ(combined->programs, (std::vector<uint8_t>{0, 4}));
    EXPECT_EQ(combined->drumPrograms, (std::vector<uint8_t>{0, 2}));
    // The merge leaves the file's own delta times and absolute ticks alone.
    EXPECT_EQ(file.Event(combined->midiEvents[6]).deltaTime, 50u);
    EXPECT_EQ(file.Event(combined->midiEvents[6]).deltaTimeFromStart, 150u);
}

TEST(TrackMerger, FirstMergedEventKeepsItsAbsoluteTick)
{
    MidiWriter writer;
    writer.AddTrack().NoteOn(30, 0, 60, 1);
    writer.AddTrack().NoteOn(20, 0, 61, 1);
    BinaryContentFile file(writer.Bytes());
    const BinaryContentTrack* combined = file.CombinedTrack();
    ASSERT_NE(combined, nullptr);
    // Nothing comes before the first event, so its distance is counted from tick 0. The next one
    // gets 30 - 20 = 10.
    EXPECT_EQ(file.Event(combined->midiEvents[0]).sampleTime, 20u);
    EXPECT_EQ(file.Event(combined->midiEvents[1]).sampleTime, 10u);
}

TEST(TrackMerger, MatchesTheTickMapOnRandomChartsAlsoWhenTicksWrap)
{
    std::mt19937 random(1234);
    for (int round = 0; round < 40; ++round)
    {
        MidiWriter writer;
        const int trackCount = 2 + static_cast<int>(random() % 5);
        for (int t = 0; t < trackCount; ++t)
        {
            MidiWriter::Track& track = writer.AddTrack();
            // May be 0, so tracks without notes are merged as well.
            const int events = static_cast<int>(random() % 40);
            for (int e = 0; e < events; ++e)
            {
                // Mostly small deltas with many ties; some rounds with huge ones, whose 32-bit sum wraps.
                const uint32_t delta = round % 4 == 3 ? random() % 0x10000000 : random() % 4;
                // Key and velocity name the track and the place in it, and e + 1 keeps the
                // velocity above 0. Even the huge deltas stay below 2^28, the limit of a
                // variable-length number in a MIDI file.
                track.NoteOn(delta, 0, static_cast<uint8_t>(t), static_cast<uint8_t>(e + 1));
            }
        }
        BinaryContentFile file(writer.Bytes());
        const auto expected = ReferenceOrder(file);
        const BinaryContentTrack* combined = file.CombinedTrack();
        ASSERT_NE(combined, nullptr);
        ASSERT_EQ(combined->midiEvents.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const auto [t, position] = expected[i];
            // Compares indices and not contents, so two equal-looking events in swapped order are
            // still noticed.
            EXPECT_EQ(combined->midiEvents[i], file.tracks()[t].midiEvents[position])
                << "round " << round << " at " << i;
        }
    }
}

TEST(TrackMerger, ChartsLargeEnoughForBigBlocksMergeTheSame)
{
    // Over 4 MB of events: the event store and the index lists take the large-block path.
    std::mt19937 random(99);
    MidiWriter writer;
    for (int t = 0; t < 3; ++t)
    {
        MidiWriter::Track& track = writer.AddTrack().RunningStatus(true);
        // Deltas of 0 to 2 over 60000 events make the three tracks share most ticks, so the tie
        // rule is at work throughout.
        for (int e = 0; e < 60000; ++e)
            track.NoteOn(random() % 3, 0, static_cast<uint8_t>(60 + t), static_cast<uint8_t>(1 + e % 100));
    }
    BinaryContentFile file(writer.Bytes());
    // 180000 events pass 4 MiB only if each takes at least 24 bytes. Should the event type shrink
    // below that, this stops the test, and the event count has to be raised.
    ASSERT_GT(file.EventCount() * sizeof(BinaryContentEvent), size_t{4} << 20);
    const auto expected = ReferenceOrder(file);
    const BinaryContentTrack* combined = file.CombinedTrack();
    ASSERT_NE(combined, nullptr);
    ASSERT_EQ(combined->midiEvents.size(), expected.size());
    // ASSERT stops at the first difference, where EXPECT could print a message for each of 180000
    // events.
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(combined->midiEvents[i], file.tracks()[expected[i].first].midiEvents[expected[i].second]) << i;
}

TEST(TrackMerger, FewerThanTwoTracksGiveNoMergedTrack)
{
    MidiWriter writer;
    writer.AddTrack().Tempo(0, 600000).NoteOn(0, 0, 60, 1);
    BinaryContentFile file(writer.Bytes());
    // With a single track this call changes nothing, and it is no error.
    file.CombineTracks();
    EXPECT_FALSE(file.combinedTrack().has_value());
    EXPECT_EQ(file.CombinedTrack(), nullptr);
    // Queries then scan the track itself.
    EXPECT_EQ(file.getAllMidiEventsofType(BinaryContentHelper::MidiChannelEvent::None, Meta::Tempo, false).size(), 1u);
}

TEST(TrackMerger, QueriesUseTheMergedOrderUnlessTheOriginalIsAsked)
{
    MidiWriter writer;
    writer.AddTrack().Tempo(100, 400000);
    writer.AddTrack().Tempo(10, 300000);
    BinaryContentFile file(writer.Bytes());
    const auto none = BinaryContentHelper::MidiChannelEvent::None;
    const auto tempoOf = [&](const BinaryContentEvent* event) {
        // The tempo is stored as a uint32_t in a variant. std::get throws if the parameter holds
        // another type.
        return std::get<uint32_t>(file.Parameters(*event)[0]);
    };

    // Before a merge the tracks are scanned in file order, so the first track's tempo at tick 100
    // precedes the second's at tick 10.
    EXPECT_EQ(tempoOf(file.getAllMidiEventsofType(none, Meta::Tempo, false)[0]), 400000u);
    EXPECT_FALSE(file.combinedTrack().has_value()); // a query never merges
    file.CombineTracks();
    // The same query now follows the merged list, where tick 10 comes first. Passing true as the
    // last argument brings back the file order.
    EXPECT_EQ(tempoOf(file.getAllMidiEventsofType(none, Meta::Tempo, false)[0]), 300000u);
    EXPECT_EQ(tempoOf(file.getAllMidiEventsofType(none, Meta::Tempo, true)[0]), 400000u);
}
