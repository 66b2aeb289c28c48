/*
 * Loads a Standard MIDI File from a byte span into one flat event store, in which tracks refer to
 * events by index. The header is read first, then a TrackParser per chunk appends to the shared
 * events, payload bytes and absolute ticks. CombineTracks gives those ticks to the merger, and
 * CombinedTrack starts that merge on demand. Queries walk the index lists, while Parameters
 * rebuilds an event's slots from its compact fields. Payload offsets refer to this object's own
 * store, so an event must be decoded by the file that owns it.
 */
#include "chart/BinaryContentFile.h"

#include "chart/ChartErrors.h"
#include "chart/TrackMerger.h"
#include "chart/TrackParser.h"
#include "chart/Utf8Text.h"
#include "chart/VarInt.h"

#include <array>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace Nuvari::Synth::BinaryContent
{

namespace
{

// The bytes are widened to unsigned before shifting, so a high first byte cannot overflow a signed
// int. 00 00 01 E0 gives 480; a set top bit gives a negative number, which ReadTrack refuses.
int32_t ReadBigEndian32(ByteStream& stream)
{
    std::array<uint8_t, 4> bytes{};
    stream.Read(bytes);
    return static_cast<int32_t>((uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
                                uint32_t{bytes[3]});
}

// 01 E0 gives 480 and FF FF gives -1, so callers that need the raw bits must cast back to
// unsigned.
int16_t BigEndian16(const uint8_t* bytes)
{
    return static_cast<int16_t>((bytes[0] << 8) | bytes[1]);
}

// Takes four bytes from the stream whether or not they match; expected must hold at least four
// characters.
bool ReadChunkId(ByteStream& stream, const char* expected)
{
    std::array<uint8_t, 4> id{};
    stream.Read(id);
    return std::memcmp(id.data(), expected, id.size()) == 0;
}

} // namespace

// Whatever goes wrong while loading leaves as a MidiLoadError with the original exception nested
// inside, so callers can catch one type and still reach the cause.
BinaryContentFile::BinaryContentFile(std::span<const uint8_t> bytes)
{
    try
    {
        ByteStream stream(bytes);
        loadStream(stream);
    }
    catch (...)
    {
        std::throw_with_nested(MidiLoadError());
    }
}

void BinaryContentFile::loadStream(ByteStream& stream)
{
    m_combinedTrack.reset();
    m_tracks.clear();
    m_events.clear();
    m_payloads.clear();
    m_absoluteTicks.clear();

    int16_t trackCount = 0;
    ReadHeader(stream, trackCount);
    // A header with zero tracks is no error: the file simply stays empty.
    if (trackCount < 1) return;

    // An event takes at least two bytes, a note under running status three: reserving by the input's
    // size keeps the event store from moving while it fills, without trusting any length in the file.
    m_events.reserve(stream.Remaining() / 3 + 1);
    m_absoluteTicks.reserve(m_events.capacity());
    // The tracks get their final number before parsing, so the references given to the parsers
    // stay valid.
    m_tracks.resize(static_cast<size_t>(trackCount));
    for (BinaryContentTrack& track : m_tracks) ReadTrack(stream, track);
}

void BinaryContentFile::ReadHeader(ByteStream& stream, int16_t& trackCount)
{
    if (!ReadChunkId(stream, "MThd")) throw MidiFormatError(NOT_A_VALID_MIDI_FILE);
    ReadBigEndian32(stream); // The header's length is ignored: exactly six bytes follow.

    std::array<uint8_t, 6> fields{};
    stream.Read(fields);
    m_header = BinaryContentHeader{};
    m_header.setMidiFormat(BigEndian16(&fields[0]));
    trackCount = BigEndian16(&fields[2]);
    // The count is read as signed, so 0x8000 and above arrive here as negative and never reach the
    // resize.
    if (trackCount < 0) throw std::length_error("Negative track count in the MIDI header");
    if (trackCount < 1) return;

    // The top bit selects frame-based time and the low 15 bits hold the ticks: 0x01E0 means 480
    // ticks per quarter note.
    const auto division = static_cast<uint16_t>(BigEndian16(&fields[4]));
    m_header.deltaTicksPerQuarterNote = division & 0x7FFF;
    const bool framesPerSecond = (division & 0x8000) != 0;
    m_header.TimeFormat = framesPerSecond ? BinaryContentHelper::MidiTimeFormat::FamesPerSecond
                                          : BinaryContentHelper::MidiTimeFormat::TicksPerBeat;
    // Note times are ticks divided by ticks per quarter note: frame-based or zero divisions would
    // give meaningless or infinite times, so such charts are refused here.
    if (framesPerSecond) throw MidiFormatError("Unsupported MIDI header: frame-based (SMPTE) time division");
    if (m_header.deltaTicksPerQuarterNote == 0) throw MidiFormatError("Invalid MIDI header: 0 ticks per quarter note");
}

void BinaryContentFile::ReadTrack(ByteStream& stream, BinaryContentTrack& track)
{
    track.programs.assign(1, 0);
    track.drumPrograms.assign(1, 0);
    if (!ReadChunkId(stream, "MTrk")) throw MidiFormatError(INVALID_TRACK);
    const int32_t length = ReadBigEndian32(stream);
    // Tested before the casts below, which would turn -1 into an enormous size.
    if (length < 0) throw std::length_error("Negative track chunk length");
    // A cut-off file would leave the rest of the chunk unread; refusing it beats inventing zeros.
    if (static_cast<size_t>(length) > stream.Remaining())
        throw MidiFormatError("Track chunk runs past the end of the file (" + std::to_string(length) +
                              " bytes declared, " + std::to_string(stream.Remaining()) + " left)");
    // The parser sees only this chunk's bytes, so it cannot read into the next track, and the
    // stream continues at the next chunk wherever the parser stops.
    TrackParser parser(stream.Take(static_cast<size_t>(length)), track, m_events, m_payloads, m_absoluteTicks);
    parser.Parse();
}

// Reads a variable-length number, seven bits per byte: 81 48 gives 1 * 128 + 72 = 200. numOfBytes
// tells the caller how far to advance.
uint32_t BinaryContentFile::ReadDeltaTime(std::span<const uint8_t> data, size_t currentIndex, int& numOfBytes)
{
    uint32_t value = 0;
    switch (DecodeVarInt(data, currentIndex, value, numOfBytes))
    {
    case VarIntResult::Read: return value;
    case VarIntResult::PastEnd: throw std::out_of_range("Delta time runs past the end of the track");
    case VarIntResult::TooLong: break;
    }
    throw MidiFormatError(INVALID_VAR_INT);
}

void BinaryContentFile::CombineTracks()
{
    CombineTracks(nullptr);
}

void BinaryContentFile::CombineTracks(const std::function<void(std::span<const uint32_t> mergedEvents)>& onMerged)
{
    // With fewer than two tracks nothing is merged, onMerged is not called and CombinedTrack
    // returns null.
    if (m_tracks.size() < 2) return;
    // The ticks are given away to the merger, so this should run once per load; CombinedTrack
    // keeps to that by testing for an existing result first.
    m_combinedTrack = TrackMerger::Merge(m_tracks, m_events, std::move(m_absoluteTicks), onMerged);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    m_absoluteTicks.clear();
}

const BinaryContentTrack* BinaryContentFile::CombinedTrack()
{
    if (!m_combinedTrack) CombineTracks();
    return m_combinedTrack ? &*m_combinedTrack : nullptr;
}

// Both types must match, so a search for channel events passes None as the meta type. The pointers
// lead into m_events and last only as long as that store is unchanged.
std::vector<const BinaryContentEvent*> BinaryContentFile::getAllMidiEventsofType(MidiChannelEvent eventChannelType,
                                                                                 MidiMetaEvent eventMetaType,
                                                                                 bool isRequireOriginal) const
{
    std::vector<const BinaryContentEvent*> found;
    auto scan = [&](const BinaryContentTrack& track) {
        for (uint32_t index : track.midiEvents)
        {
            const BinaryContentEvent& event = m_events[index];
            if (event.midiChannelEvent == eventChannelType && event.midiMetaEvent == eventMetaType)
                found.push_back(&event);
        }
    };
    // The original tracks give their events one track after the other; the combined track gives
    // them in merged order.
    if (!m_combinedTrack || isRequireOriginal)
    {
        for (const BinaryContentTrack& track : m_tracks) scan(track);
    }
    else
        scan(*m_combinedTrack);
    return found;
}

void BinaryContentFile::MicroSecondsPerQuarterNote(uint32_t value)
{
    MPQN = value;
    // Whole beats per minute, rounded down: 500000 gives 120 and 700000 gives 85. Zero gives 0
    // instead of a division by zero.
    BPM = value == 0 ? 0 : 60000000u / value;
}

EventParameters BinaryContentFile::Parameters(const BinaryContentEvent& event) const
{
    EventParameters slots;
    // Valid only for text and byte-array events; for the other types m_metaValue is the value
    // itself and not an offset.
    const auto payload = [&] {
        return std::span<const uint8_t>(m_payloads).subspan(event.m_metaValue, event.m_metaLength);
    };
    using Meta = MidiMetaEvent;
    // Only None goes on to the channel switch below; every other meta type returns from here.
    switch (event.midiMetaEvent)
    {
    case Meta::None: break;
    case Meta::Text_Event:
    case Meta::Copyright_Notice:
    case Meta::Sequence_Or_Track_Name:
        slots[0] = event.m_metaLength;
        slots[1] = DecodeUtf8(payload());
        return slots;
    case Meta::Instrument_Name:
    case Meta::Lyric_Text:
    case Meta::Marker_Text:
    // These texts sit in slot 0 without a length, unlike the group above, which has the length
    // there and the text in slot 1.
    case Meta::Cue_Point: slots[0] = DecodeUtf8(payload()); return slots;
    case Meta::Midi_Channel_Prefix_Assignment:
        slots[0] = event.m_metaLength;
        slots[1] = static_cast<uint8_t>(event.m_metaValue);
        return slots;
    case Meta::Tempo:
        slots[0] = event.m_metaValue;
        slots[4] = event.m_metaLength;
        return slots;
    case Meta::Smpte_Offset:
    case Meta::Time_Signature:
    case Meta::Key_Signature:
        // Unpacks the lowest byte first: 0x08180204 gives 4, 2, 24, 8. m_metaValue holds four
        // bytes, so a five-byte offset yields its first four.
        for (size_t i = 0; i < std::min<size_t>(event.m_metaLength, 4); ++i)
            slots[i] = static_cast<uint8_t>(event.m_metaValue >> (8 * i));
        return slots;
    case Meta::Sequencer_Specific_Event:
    {
        const std::span<const uint8_t> bytes = payload();
        // A copy, so the slot stays valid independently of the payload store.
        slots[0] = std::vector<uint8_t>(bytes.begin(), bytes.end());
        slots[4] = event.m_metaLength;
        return slots;
    }
    default: return slots;
    }

    using Channel = MidiChannelEvent;
    switch (event.midiChannelEvent)
    {
    case Channel::Note_On:
    case Channel::Note_Off:
    case Channel::Controller:
        slots[0] = event.channel;
        slots[1] = event.parameter1;
        slots[2] = event.parameter2;
        break;
    case Channel::Note_Aftertouch:
    // Only the channel is given for aftertouch; the pressure is not among the slots.
    case Channel::Channel_Aftertouch: slots[0] = event.channel; break;
    case Channel::Program_Change:
        slots[0] = event.channel;
        slots[1] = event.parameter1;
        break;
    case Channel::Pitch_Bend:
        slots[0] = event.channel;
        // Joins two 7-bit halves, low one in parameter1, and divides by 8192 around the centre: 64
        // and 0 give 0, 0 and 0 give -1, 127 and 127 give just under 1.
        slots[1] = (event.parameter2 * 128.0 + event.parameter1 - 8192.0) * 0.0001220703125;
        break;
    default: break;
    }
    return slots;
}

} // namespace Nuvari::Synth::BinaryContent
