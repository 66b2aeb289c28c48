/*
 * Converts generated notes and parsed chart files to compact JSON text. NotesToJson writes a flat
 * array, while FileToJson nests events in tracks and tracks in a document with the header's
 * values. The ordered JSON type keeps keys in the order they are written here, so reordering the
 * lines changes the output.
 */
#include "app/spindle-chart/ChartJson.h"

#include <nlohmann/json.hpp>

namespace spindle_chart
{

using json = nlohmann::ordered_json;
using Nuvari::Synth::BinaryContent::BinaryContentEvent;
using Nuvari::Synth::BinaryContent::BinaryContentFile;
using Nuvari::Synth::BinaryContent::BinaryContentTrack;

namespace
{

json EventToJson(const BinaryContentEvent& event)
{
    // Each inner pair starts with a string, which makes nlohmann::json build an object from the
    // list instead of an array. Both event kinds are written for every event, whichever applies.
    return json{{"deltaTime", event.deltaTime},
                {"deltaTimeFromStart", event.deltaTimeFromStart},
                {"channelEvent", ToString(event.midiChannelEvent)},
                {"metaEvent", ToString(event.midiMetaEvent)},
                {"channel", event.channel},
                {"parameter1", event.parameter1},
                {"parameter2", event.parameter2}};
}

json TrackToJson(const BinaryContentFile& file, const BinaryContentTrack& track)
{
    json events = json::array();
    // A track holds only indices into the file's events, so it must be passed together with the
    // file it came from.
    for (uint32_t index : track.midiEvents) events.push_back(EventToJson(file.Event(index)));
    // A track without a name gets null, which keeps it distinct from one whose name is empty.
    return json{{"notesPlayed", track.notesPlayed},
                {"totalTime", track.totalTime},
                {"programs", track.programs},
                {"drumPrograms", track.drumPrograms},
                {"trackName", track.trackName ? json(*track.trackName) : json(nullptr)},
                {"events", std::move(events)}};
}

} // namespace

std::string NotesToJson(const std::vector<Nuvari::Data::NoteData>& notes)
{
    // Starting from an explicit array makes an empty note list come out as "[]"; a default JSON
    // value would print "null".
    json list = json::array();
    for (const Nuvari::Data::NoteData& note : notes)
    {
        // The casts give the double that this JSON type stores for fractional numbers. A value
        // that is not finite would be dumped as null.
        list.push_back(json{{"timeAppear", static_cast<double>(note.timeAppear)},
                            {"nodeID", note.nodeID},
                            {"duration", static_cast<double>(note.duration)},
                            {"stringIndex", note.stringIndex},
                            {"noteOrder", note.noteOrder},
                            {"type", ToString(note.type)}});
    }
    return list.dump();
}

std::string FileToJson(const BinaryContentFile& file)
{
    json tracks = json::array();
    for (const BinaryContentTrack& track : file.tracks()) tracks.push_back(TrackToJson(file, track));
    const auto& header = file.MidiHeader();
    const json document{{"format", ToString(header.MidiFormat)},
                        {"timeFormat", ToString(header.TimeFormat)},
                        {"ticksPerQuarterNote", header.deltaTicksPerQuarterNote},
                        {"tracks", std::move(tracks)}};
    // Track names are valid UTF-8 already; replacing keeps the dump safe all the same.
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace spindle_chart
