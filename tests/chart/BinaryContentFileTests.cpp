/*
 * Feeds hand-built MIDI bytes to BinaryContentFile and checks what the constructor makes of them:
 * header fields, tracks, events with their parameters, and errors. Well-formed files come from
 * MidiWriter, damaged ones from raw track bytes wrapped by FileWithTracks and then patched at
 * fixed offsets. Parsing happens entirely in the constructor, so a test either inspects the
 * finished file or collects the messages of the error that it raised. Events are stored in the
 * file and tracks refer to them by index, which EventsOf resolves.
 */
#include "chart/BinaryContentFile.h"
#include "chart/ChartErrors.h"
#include "chart/MidiWriter.h"
#include "tests/chart/ChartTestHelpers.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

using namespace Nuvari::Synth::BinaryContent;
using chart_test::Bytes;
using chart_test::Concat;
using Channel = BinaryContentHelper::MidiChannelEvent;
using Meta = BinaryContentHelper::MidiMetaEvent;

namespace
{

/// A file with a header for `trackCount` tracks and the given raw track chunks.
std::vector<uint8_t> FileWithTracks(const std::vector<std::vector<uint8_t>>& trackData, int16_t trackCount = -1)
{
    // A negative trackCount means the real number of chunks. Any other value goes into the header
    // as it is, so a header can promise more tracks than follow.
    std::vector<uint8_t> bytes =
        MidiWriter::Header(1, trackCount < 0 ? static_cast<int16_t>(trackData.size()) : trackCount, 480);
    for (const auto& data : trackData) bytes = Concat(bytes, MidiWriter::Chunk("MTrk", data));
    return bytes;
}

// The pointers lead into `file`, so it has to outlive the result; passing a temporary would leave
// them dangling. A track number that does not exist throws from at().
std::vector<const BinaryContentEvent*> EventsOf(const BinaryContentFile& file, size_t track)
{
    std::vector<const BinaryContentEvent*> events;
    for (uint32_t index : file.tracks().at(track).midiEvents) events.push_back(&file.Event(index));
    return events;
}

// The parsed file is thrown away. An empty result means that the bytes loaded without an error.
std::vector<std::string> LoadErrors(const std::vector<uint8_t>& bytes)
{
    return chart_test::ErrorMessagesOf([&] { BinaryContentFile file(bytes); });
}

} // namespace

TEST(BinaryContentFile, ReadsHeaderAndTracks)
{
    MidiWriter writer(96, 1);
    writer.AddTrack().TrackName(0, "Lead").Tempo(0, 500000).EndOfTrack();
    // Times given to the writer are deltas, so this track's events fall on ticks 10, 30 and 35,
    // and the last of these is the total time checked below.
    writer.AddTrack().NoteOn(10, 2, 60, 90).NoteOff(20, 2, 60).EndOfTrack(5);
    const BinaryContentFile file(writer.Bytes());

    EXPECT_EQ(file.MidiHeader().deltaTicksPerQuarterNote, 96);
    EXPECT_EQ(file.MidiHeader().MidiFormat, BinaryContentHelper::MidiFormat::MultiTrack);
    EXPECT_EQ(file.MidiHeader().TimeFormat, BinaryContentHelper::MidiTimeFormat::TicksPerBeat);
    ASSERT_EQ(file.tracks().size(), 2u);
    EXPECT_EQ(file.tracks()[0].trackName, "Lead");
    EXPECT_EQ(file.tracks()[1].trackName, std::nullopt);
    EXPECT_EQ(file.tracks()[1].notesPlayed, 1u);
    EXPECT_EQ(file.tracks()[1].totalTime, 35u);
    // Loading alone does not build a combined track.
    EXPECT_FALSE(file.combinedTrack().has_value());
    EXPECT_EQ(file.MicroSecondsPerQuarterNote(), 500000u); // parsing leaves the tempo to the caller
    // 60,000,000 microseconds per minute / 500,000 per quarter note = 120.
    EXPECT_EQ(file.BPM, 120u);

    const auto events = EventsOf(file, 1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]->midiChannelEvent, Channel::Note_On);
    EXPECT_EQ(events[0]->channel, 2);
    EXPECT_EQ(events[0]->parameter1, 60);
    EXPECT_EQ(events[0]->parameter2, 90);
    EXPECT_EQ(events[1]->midiChannelEvent, Channel::Note_Off);
    EXPECT_EQ(events[1]->deltaTime, 20u);
    // After loading, sampleTime still equals the delta in ticks; only deltaTimeFromStart adds up,
    // 10 + 20 = 30.
    EXPECT_EQ(events[1]->sampleTime, 20u);
    EXPECT_EQ(events[1]->deltaTimeFromStart, 30u);
    EXPECT_EQ(events[2]->midiMetaEvent, Meta::End_of_Track);
    EXPECT_FALSE(events[2]->isChannelEvent());
    // Slot 1 holds the key. Comparing variants also compares the type held, so the same number
    // stored as uint32_t would fail here.
    EXPECT_EQ(file.Parameters(*events[0])[1], EventParameter(uint8_t{60}));
}

TEST(BinaryContentFile, ReadsVariableLengthQuantities)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        uint32_t value;
        int length;
    };
    // Each byte gives seven bits, highest group first, and a set top bit means that another byte
    // follows. 0x81 0x00 is 1 * 128 + 0 = 128, and 0xC0 0x80 0x00 is 0x40 shifted left by 14, or
    // 0x100000. Four bytes therefore reach at most 28 bits, 0x0FFFFFFF.
    for (const Case& c :
         {Case{Bytes({0x00}), 0, 1}, Case{Bytes({0x7F}), 127, 1}, Case{Bytes({0x81, 0x00}), 128, 2},
          Case{Bytes({0xC0, 0x80, 0x00}), 0x100000, 3}, Case{Bytes({0xFF, 0xFF, 0xFF, 0x7F}), 0x0FFFFFFF, 4}})
    {
        int length = 0;
        EXPECT_EQ(BinaryContentFile::ReadDeltaTime(c.bytes, 0, length), c.value);
        EXPECT_EQ(length, c.length);
    }
    int length = 0;
    // The fourth byte still announces another one, which is a format error even though the fifth
    // byte exists. Running out of input, as in the next check, is a different exception.
    EXPECT_THROW(BinaryContentFile::ReadDeltaTime(Bytes({0x80, 0x80, 0x80, 0x80, 0x00}), 0, length),
                 Nuvari::MidiFormatError);
    EXPECT_THROW(BinaryContentFile::ReadDeltaTime(Bytes({0x80, 0x80}), 0, length), std::out_of_range);
    // The channel is the low half of the status byte, counted from 0: 0x9B gives 0xB = 11.
    EXPECT_EQ(BinaryContentFile::GetChannel(0x9B), 11);
}

TEST(BinaryContentFile, EachFormatErrorHasItsText)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string inner;
    };
    // A delta of 0 followed by the end-of-track meta event, the shortest track that carries an
    // event.
    const std::vector<uint8_t> goodTrack = Bytes({0x00, 0xFF, 0x2F, 0x00});
    // The header declares eight bytes and has them, but the reader takes six. It then finds the
    // two spare zeros where the chunk id "MTrk" should begin, hence "Invalid track!".
    std::vector<uint8_t> longHeader = Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 8, 0, 1, 0, 1, 0x01, 0xE0, 0, 0});
    longHeader = Concat(longHeader, MidiWriter::Chunk("MTrk", goodTrack));
    const std::vector<Case> cases{
        {"empty input", {}, "Not a valid midi file!"},
        {"three bytes", Bytes({'M', 'T', 'h'}), "Not a valid midi file!"},
        {"another format", Bytes({'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96}), "Not a valid midi file!"},
        {"other chunk id", Concat(MidiWriter::Header(1, 1, 480), MidiWriter::Chunk("MTrx", goodTrack)),
         "Invalid track!"},
        {"header longer than six", longHeader, "Invalid track!"},
        {"missing second track", FileWithTracks({goodTrack}, 2), "Invalid track!"},
        {"five-byte delta", FileWithTracks({Bytes({0x81, 0x81, 0x81, 0x81, 0x00, 0xFF, 0x2F, 0x00})}),
         "Invalid Var Int"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadErrors(c.bytes), (std::vector<std::string>{"Midi Failed to Load!", c.inner})) << c.what;
}

TEST(BinaryContentFile, NeverReadsPastTheInput)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> lengthPastEnd = FileWithTracks({Bytes({0x00, 0xFF, 0x2F, 0x00})});
    // The chunk ends with a four-byte big-endian length and four data bytes, so size - 5 is the
    // lowest byte of the length and size - 8 the highest.
    lengthPastEnd[lengthPastEnd.size() - 5] = 0x40; // declares 0x40 bytes, 4 are there
    std::vector<uint8_t> hugeLength = lengthPastEnd;
    hugeLength[hugeLength.size() - 8] = 0x7F; // 2 GB
    std::vector<uint8_t> negativeLength = lengthPastEnd;
    // Read as a signed number, 0x80000040 is below zero, so a check against the upper limit alone
    // would let it pass.
    negativeLength[negativeLength.size() - 8] = 0x80;
    std::vector<uint8_t> negativeCount = FileWithTracks({});
    // Bytes 10 and 11 hold the track count. 0xFF00 is -256 as a signed 16-bit number.
    negativeCount[10] = 0xFF;
    // The cut cases end inside an event, each at a different place: after a note's key, within a
    // delta, before a program number, or one byte short of a tempo. The two division cases are
    // complete files that give no usable ticks per quarter note: 0 could only be divided by, and
    // 0xE728 has the top bit set, which marks frame-based time.
    const std::vector<Case> cases{
        {"track length past the file", lengthPastEnd},
        {"2 GB track length", hugeLength},
        {"negative track length", negativeLength},
        {"negative track count", negativeCount},
        {"cut note", FileWithTracks({Bytes({0x00, 0x90, 0x3C})})},
        {"cut delta", FileWithTracks({Bytes({0x00, 0x90, 0x3C, 0x40, 0x81})})},
        {"cut program change", FileWithTracks({Bytes({0x00, 0xC0})})},
        {"cut tempo", FileWithTracks({Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1})})},
        {"text length past the chunk", FileWithTracks({Bytes({0x00, 0xFF, 0x01, 0x10, 'a', 'b'})})},
        {"signature length past the chunk", FileWithTracks({Bytes({0x00, 0xFF, 0x58, 0x04, 4, 2})})},
        {"meta without length", FileWithTracks({Bytes({0x00, 0xFF, 0x2F})})},
        {"sysex without F7", FileWithTracks({Bytes({0x00, 0xF0, 0x01, 0x02, 0x03})})},
        {"data byte before any status", FileWithTracks({Bytes({0x00, 0x3C, 0x40, 0x00})})},
        {"zero ticks per quarter note", Concat(MidiWriter::Header(1, 1, 0), MidiWriter::Chunk("MTrk", {}))},
        {"frame-based division", Concat(MidiWriter::Header(1, 1, 0xE728), MidiWriter::Chunk("MTrk", {}))},
    };
    for (const Case& c : cases)
    {
        const auto messages = LoadErrors(c.bytes);
        // Fatal, because the lines below index both messages. The inner text is free as long as
        // there is one, since the failure may come from different checks.
        ASSERT_EQ(messages.size(), 2u) << c.what;
        EXPECT_EQ(messages[0], "Midi Failed to Load!") << c.what;
        EXPECT_FALSE(messages[1].empty()) << c.what;
    }
}

TEST(BinaryContentFile, HeaderQuirks)
{
    // The header length is ignored: six header bytes are read, the track follows them.
    std::vector<uint8_t> shortLength = FileWithTracks({Bytes({0x00, 0xFF, 0x2F, 0x00})});
    // Byte 7 is the lowest byte of the header length, so the header now declares 0 bytes and still
    // loads.
    shortLength[7] = 0;
    EXPECT_EQ(BinaryContentFile(shortLength).tracks().size(), 1u);

    // One track chunk without a single byte; a track needs no end-of-track event to load. Byte 9,
    // patched next, is the low byte of the format.
    std::vector<uint8_t> format2 = FileWithTracks({{}});
    format2[9] = 2;
    EXPECT_EQ(BinaryContentFile(format2).MidiHeader().MidiFormat, BinaryContentHelper::MidiFormat::MultiSong);
    std::vector<uint8_t> format7 = format2;
    // An unknown format number does not fail the load but is taken as a single track.
    format7[9] = 7;
    EXPECT_EQ(BinaryContentFile(format7).MidiHeader().MidiFormat, BinaryContentHelper::MidiFormat::SingleTrack);

    // A header with no tracks, even cut short, reads as an empty file.
    EXPECT_TRUE(BinaryContentFile(Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1})).tracks().empty());
}

TEST(BinaryContentFile, RunningStatusRepeatsStatusAndChannel)
{
    // Only the first event has a status byte, 0x93. The next two start with the data byte 0x3E,
    // which the reader takes as the key of another note-on for channel 3.
    const BinaryContentFile file(FileWithTracks({Bytes({0x00, 0x93, 0x3C, 0x64, 0x00, 0x3E, 0x64, 0x05, 0x3E, 0x00})}));
    const auto events = EventsOf(file, 0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1]->midiChannelEvent, Channel::Note_On);
    EXPECT_EQ(events[1]->channel, 3);
    EXPECT_EQ(events[1]->parameter1, 62);
    // A note-on with velocity 0 is a note-off, and still counts as a note played.
    EXPECT_EQ(events[2]->midiChannelEvent, Channel::Note_Off);
    EXPECT_EQ(events[2]->deltaTimeFromStart, 5u);
    EXPECT_EQ(file.tracks()[0].notesPlayed, 3u);
}

TEST(BinaryContentFile, RunningStatusAfterMetaAndSysexRepeatsThem)
{
    // After a meta event a data byte starts another meta event (type 0x01, length 1); after a
    // system-exclusive event it starts another one, running to the next F7.
    const BinaryContentFile file(FileWithTracks(
        {Bytes({0x00, 0xFF, 0x2F, 0x00, 0x00, 0x01, 0x01, 'x', 0x00, 0xF0, 0x7E, 0xF7, 0x00, 0x10, 0x11, 0xF7})}));
    const auto events = EventsOf(file, 0);
    // The first event is an end of track, and three more follow it: reading runs to the end of the
    // chunk and does not stop at that event.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1]->midiMetaEvent, Meta::Text_Event);
    EXPECT_EQ(file.Parameters(*events[1])[1], EventParameter(std::string("x")));
    EXPECT_EQ(events[2]->midiMetaEvent, Meta::None);
    EXPECT_EQ(events[2]->midiChannelEvent, Channel::None);
    // isChannelEvent is true for a system-exclusive event as well, so it does not prove that
    // midiChannelEvent is set.
    EXPECT_TRUE(events[3]->isChannelEvent());
}

TEST(BinaryContentFile, DecodesMetaEventParameters)
{
    // The length byte 0x81 would announce a second byte if it were read as a variable-length
    // quantity. The 129 letters match its plain value, 8 * 16 + 1.
    std::vector<uint8_t> longText = Bytes({0x00, 0xFF, 0x01, 0x81});
    longText.resize(longText.size() + 129, 'a');
    const std::vector<uint8_t> track =
        Concat(Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                        // tempo 500000
                      0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08,                  // time signature
                      0x00, 0xFF, 0x59, 0x02, 0xFD, 0x00,                              // key signature, 2 bytes
                      0x00, 0xFF, 0x20, 0x01, 0x05,                                    // channel prefix 5
                      0x00, 0xFF, 0x7F, 0x03, 0x01, 0x02, 0x03,                        // sequencer specific
                      0x00, 0xFF, 0x05, 0x02, 'l',  'a',  0x00, 0xFF, 0x06, 0x01, 'm', // lyric, marker
                      0x00, 0xFF, 0x03, 0x03, 'A',  0xFF, 'B',                         // track name, invalid UTF-8
                      0x00, 0xE1, 0x00, 0x40, 0x00, 0xE1, 0x00, 0x00}),                // pitch bends: centre, lowest
               longText);
    const BinaryContentFile file(FileWithTracks({track}));
    const auto events = EventsOf(file, 0);
    ASSERT_EQ(events.size(), 11u);
    const auto slots = [&](size_t i) { return file.Parameters(*events[i]); };

    EXPECT_EQ(events[0]->midiMetaEvent, Meta::Tempo);
    EXPECT_EQ(slots(0)[0], EventParameter(uint32_t{500000}));
    // Slot 4 holds the length byte, the only 3 among this event's bytes; the tempo itself,
    // 0x07A120, is already joined in slot 0.
    EXPECT_EQ(slots(0)[4], EventParameter(uint8_t{3}));
    EXPECT_EQ(slots(1)[3], EventParameter(uint8_t{8}));
    EXPECT_EQ(slots(2)[1], EventParameter(uint8_t{0}));
    // A key signature has two data bytes, so the slot after them stays empty instead of holding a
    // zero.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(slots(2)[2]));
    // For a meta event parameter1 is the length byte; the channel itself is in slot 1.
    EXPECT_EQ(events[3]->parameter1, 1);
    EXPECT_EQ(slots(3)[1], EventParameter(uint8_t{5}));
    EXPECT_EQ(slots(4)[0], EventParameter(Bytes({1, 2, 3})));
    EXPECT_EQ(file.tracks()[0].lyricText, "la");
    EXPECT_EQ(file.tracks()[0].markerText, "m");
    // The byte 0xFF can't occur in UTF-8 and becomes U+FFFD, written EF BF BD. The literal is
    // split because B is a hex digit and would otherwise be read as part of \xBD.
    EXPECT_EQ(file.tracks()[0].trackName, "A\xEF\xBF\xBD"
                                          "B");
    // The low seven bits come first: 0x00 0x40 is 0x40 * 128 = 8192, the centre, which maps to
    // 0.0. The raw value 0 maps to -1.0.
    EXPECT_EQ(slots(8)[1], EventParameter(0.0));
    EXPECT_EQ(slots(9)[1], EventParameter(-1.0));
    // The length byte 0x81 is one byte: 129 characters of text, not a variable-length quantity.
    EXPECT_EQ(events[10]->parameter1, 0x81);
    EXPECT_EQ(slots(10)[1], EventParameter(std::string(129, 'a')));
}

TEST(BinaryContentFile, ProgramListsKeepFirstSeenOrder)
{
    MidiWriter writer;
    writer.AddTrack()
        .ProgramChange(0, 0, 5)
        .ProgramChange(0, 9, 3)
        .ProgramChange(0, 1, 5)
        .ProgramChange(0, 2, 0)
        .ProgramChange(0, 9, 7)
        .EndOfTrack();
    writer.AddTrack().EndOfTrack();
    const BinaryContentFile file(writer.Bytes());
    // Both lists start with 0 even if no event selects it, as the second track shows. A repeated
    // program is left out, and changes on channel 9 go to the drum list.
    EXPECT_EQ(file.tracks()[0].programs, Bytes({0, 5}));
    EXPECT_EQ(file.tracks()[0].drumPrograms, Bytes({0, 3, 7}));
    EXPECT_EQ(file.tracks()[1].programs, Bytes({0}));
    EXPECT_EQ(file.tracks()[1].drumPrograms, Bytes({0}));
}

TEST(BinaryContentFile, TempoSetsBeatsPerMinute)
{
    BinaryContentFile file(FileWithTracks({}));
    // 60,000,000 / 400,000 = 150 beats per minute.
    file.MicroSecondsPerQuarterNote(400000);
    EXPECT_EQ(file.BPM, 150u);
    // A zero tempo is accepted and gives 0 beats per minute rather than a division by zero.
    file.MicroSecondsPerQuarterNote(0);
    EXPECT_EQ(file.BPM, 0u);
    EXPECT_EQ(file.MPQN, 0u);
}
