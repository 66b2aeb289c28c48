/*
 * Writes notes and parsed MIDI files as JSON, field by field through a streaming JsonWriter,
 * without building a document in memory. The order of calls is the order of the output. The writer
 * sets the commas, so the code here must pair each Begin with its End and follow each Key with
 * exactly one value. WriteFileJson goes from the header down through the tracks to their events.
 */
#include "app/spindle-chart/ChartJson.h"

namespace spindle_chart
{

using Nuvari::Synth::BinaryContent::BinaryContentEvent;
using Nuvari::Synth::BinaryContent::BinaryContentFile;
using Nuvari::Synth::BinaryContent::BinaryContentTrack;

namespace
{

void WriteEvent(const BinaryContentEvent& event, JsonWriter& out)
{
    out.BeginObject();
    out.Key("deltaTime");
    // Number has overloads for signed, unsigned and double, and a narrower integer would fit them
    // all equally and not compile. The braces pick one and refuse a conversion that could lose
    // digits.
    out.Number(std::uint64_t{event.deltaTime});
    out.Key("deltaTimeFromStart");
    out.Number(std::uint64_t{event.deltaTimeFromStart});
    out.Key("channelEvent");
    out.String(ToString(event.midiChannelEvent));
    out.Key("metaEvent");
    out.String(ToString(event.midiMetaEvent));
    out.Key("channel");
    out.Number(std::uint64_t{event.channel});
    out.Key("parameter1");
    out.Number(std::uint64_t{event.parameter1});
    out.Key("parameter2");
    out.Number(std::uint64_t{event.parameter2});
    out.EndObject();
}

void WritePrograms(const std::vector<uint8_t>& programs, JsonWriter& out)
{
    out.BeginArray();
    for (const uint8_t program : programs) out.Number(std::uint64_t{program});
    out.EndArray();
}

void WriteTrack(const BinaryContentFile& file, const BinaryContentTrack& track, JsonWriter& out)
{
    out.BeginObject();
    out.Key("notesPlayed");
    out.Number(std::uint64_t{track.notesPlayed});
    out.Key("totalTime");
    out.Number(std::uint64_t{track.totalTime});
    out.Key("programs");
    WritePrograms(track.programs, out);
    out.Key("drumPrograms");
    WritePrograms(track.drumPrograms, out);
    out.Key("trackName");
    // A track without a name still gets the key, with null, which keeps it apart from an empty
    // name.
    if (track.trackName)
        out.String(*track.trackName);
    else
        out.Null();
    out.Key("events");
    out.BeginArray();
    // The track holds indices, not events, which is why the file is passed along to look them up.
    for (uint32_t index : track.midiEvents) WriteEvent(file.Event(index), out);
    out.EndArray();
    out.EndObject();
}

} // namespace

void WriteNotesJson(const std::vector<Nuvari::Data::NoteData>& notes, JsonWriter& out)
{
    out.BeginArray();
    for (const Nuvari::Data::NoteData& note : notes)
    {
        out.BeginObject();
        out.Key("timeAppear");
        // A value that is not finite comes out as null, since JSON has no number for it.
        out.Number(static_cast<double>(note.timeAppear));
        out.Key("nodeID");
        // Signed, so a negative value keeps its sign.
        out.Number(std::int64_t{note.nodeID});
        out.Key("duration");
        out.Number(static_cast<double>(note.duration));
        out.Key("stringIndex");
        out.Number(std::int64_t{note.stringIndex});
        out.Key("noteOrder");
        out.Number(std::int64_t{note.noteOrder});
        out.Key("type");
        out.String(ToString(note.type));
        out.EndObject();
    }
    out.EndArray();
}

void WriteFileJson(const BinaryContentFile& file, JsonWriter& out)
{
    const auto& header = file.MidiHeader();
    out.BeginObject();
    out.Key("format");
    out.String(ToString(header.MidiFormat));
    out.Key("timeFormat");
    out.String(ToString(header.TimeFormat));
    out.Key("ticksPerQuarterNote");
    out.Number(std::int64_t{header.deltaTicksPerQuarterNote});
    out.Key("tracks");
    out.BeginArray();
    for (const BinaryContentTrack& track : file.tracks()) WriteTrack(file, track, out);
    out.EndArray();
    out.EndObject();
}

} // namespace spindle_chart
