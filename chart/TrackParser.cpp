/*
 * Turns the bytes of one MIDI track chunk into events, appended to stores that the parser holds by
 * reference and shares with its caller. Parse walks the chunk once: it reads the delta time,
 * resolves running status, appends an event, then decodes it in place or through a Decode* method
 * that returns where the next event begins. Meta texts are copied to the payload store and program
 * changes feed the track's program lists. Bad input raises an exception, and the events appended
 * up to then stay in the stores.
 */
#include "chart/TrackParser.h"

#include "chart/BinaryContentFile.h"
#include "chart/ChartErrors.h"
#include "chart/Utf8Text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Nuvari::Synth::BinaryContent
{

namespace
{

using Channel = BinaryContentHelper::MidiChannelEvent;
using Meta = BinaryContentHelper::MidiMetaEvent;

// Channels count from 0 here, so this is the one MIDI users know as channel 10.
constexpr uint8_t PERCUSSION_CHANNEL = 9;

[[noreturn]] void ThrowPastEnd()
{
    throw std::out_of_range("Event runs past the end of its track chunk");
}

} // namespace

TrackParser::TrackParser(std::span<const uint8_t> data, BinaryContentTrack& track, EventStore& events,
                         std::vector<uint8_t>& payloads, EventIndices& absoluteTicks)
    : m_data(data), m_track(track), m_events(events), m_payloads(payloads), m_absoluteTicks(absoluteTicks)
{
    // Program 0 counts as seen from the start in both sets, so AddProgram never appends it.
    m_seenPrograms.set(0);
    m_seenDrumPrograms.set(0);
}

uint8_t TrackParser::At(size_t index) const
{
    if (index >= m_data.size()) ThrowPastEnd();
    return m_data[index];
}

void TrackParser::Parse()
{
    const uint8_t* data = m_data.data();
    const size_t size = m_data.size();
    // An estimate, not a limit: a note under running status takes three bytes (delta, key,
    // velocity), but a program change under running status takes two, and then the vector grows.
    m_track.midiEvents.reserve(size / 3 + 1);
    uint8_t rememberedStatus = 0;
    uint8_t rememberedChannel = 0;
    uint64_t tick = 0;
    uint32_t wrappingTick = 0;
    uint64_t totalTime = 0;
    uint32_t notesPlayed = 0;
    size_t index = 0;
    while (index < size)
    {
        // Event indices are uint32_t, so the store has to stay within that range for the cast
        // below to keep its value.
        if (m_events.size() >= std::numeric_limits<uint32_t>::max())
            throw std::length_error("Too many events in one chart");
        uint32_t delta = data[index];
        size_t p = index + 1;
        if (delta >= 0x80)
        {
            int deltaLength = 0;
            delta = BinaryContentFile::ReadDeltaTime(m_data, index, deltaLength);
            p = index + static_cast<size_t>(deltaLength);
        }
        // The 64-bit tick keeps the full sum, while wrappingTick wraps at 32 bits, as the running
        // sums that TrackMerger::Merge accepts do.
        tick += delta;
        wrappingTick += delta;
        totalTime += delta;

        const uint8_t b = At(p);
        uint8_t status = b;
        uint8_t channel = b & 0x0F;
        size_t s = p;
        if (b < 0x80)
        {
            // Running status: the data bytes start at p, as if the remembered status stood before them.
            status = rememberedStatus;
            channel = rememberedChannel;
            // One before the first data byte, so that s + 1 and s + 2 find the data with or
            // without a status byte. With 0x90 remembered, the bytes 00 3C 40 give p = 1 and s =
            // 0: key 0x3C, velocity 0x40, next event at 3.
            s = p - 1;
        }
        // 0xFF stays whole because, masked to 0xF0, it would send a following data byte to
        // DecodeSystemExclusive instead of DecodeMeta. Before the first status byte the value is
        // 0, which ends in the MidiFormatError below.
        rememberedStatus = status == 0xFF ? 0xFF : status & 0xF0;
        rememberedChannel = channel;

        // The size before emplace_back is the index of the new event. Its tick is pushed in the
        // same step, so one index serves both lists as long as they start out equally long.
        m_track.midiEvents.push_back(static_cast<uint32_t>(m_events.size()));
        m_absoluteTicks.push_back(wrappingTick);
        BinaryContentEvent& event = m_events.emplace_back();
        event.sampleTime = delta;
        event.deltaTime = delta;
        event.deltaTimeFromStart = tick;

        const uint8_t kind = status & 0xF0;
        // A note cut off by the end of the chunk fails this test and goes to DecodeChannelMessage,
        // where At raises.
        if ((kind == 0x90 || kind == 0x80) && s + 2 < size)
        {
            // Notes are nearly all of a chart: decoded here without the general path's checks.
            event.channel = channel;
            event.parameter1 = data[s + 1];
            event.parameter2 = data[s + 2];
            const bool noteOn = kind == 0x90 && event.parameter2 != 0;
            event.midiChannelEvent = noteOn ? Channel::Note_On : Channel::Note_Off;
            // Counts by status byte, so a 0x90 with velocity 0 is included although its event is a
            // Note_Off.
            notesPlayed += kind == 0x90 ? 1 : 0;
            index = s + 3;
        }
        else if (status == 0xFF)
            index = DecodeMeta(s, event);
        else if (status >= 0xF0)
            index = DecodeSystemExclusive(s);
        else if (status >= 0x80)
            index = DecodeChannelMessage(status, channel, s, event);
        else
            throw MidiFormatError("Data byte before any status byte in a track");
    }
    // Added only after the whole chunk is decoded, so an exception leaves both totals as they
    // were.
    m_track.totalTime += totalTime;
    m_track.notesPlayed += notesPlayed;
}

size_t TrackParser::DecodeChannelMessage(uint8_t status, uint8_t channel, size_t s, BinaryContentEvent& event)
{
    event.channel = channel;
    event.parameter1 = At(s + 1);
    switch (status & 0xF0)
    {
    // This message and 0xD0 carry one data byte; reading a second would swallow the delta time of
    // the next event.
    case 0xC0:
        event.midiChannelEvent = Channel::Program_Change;
        AddProgram(event.channel, event.parameter1);
        return s + 2;
    case 0xD0: event.midiChannelEvent = Channel::Channel_Aftertouch; return s + 2;
    default: break;
    }
    event.parameter2 = At(s + 2);
    switch (status & 0xF0)
    {
    case 0x80: event.midiChannelEvent = Channel::Note_Off; break;
    case 0x90:
        event.midiChannelEvent = event.parameter2 == 0 ? Channel::Note_Off : Channel::Note_On;
        ++m_track.notesPlayed;
        break;
    case 0xA0: event.midiChannelEvent = Channel::Note_Aftertouch; break;
    case 0xB0: event.midiChannelEvent = Channel::Controller; break;
    // Parse passes statuses from 0x80 to 0xEF, so only 0xE0 is left here. Its two data bytes stay
    // separate in the parameters.
    default: event.midiChannelEvent = Channel::Pitch_Bend; break;
    }
    return s + 3;
}

size_t TrackParser::DecodeSystemExclusive(size_t s) const
{
    // The message runs through the first 0xF7 at or after its status byte.
    const auto begin = m_data.begin() + static_cast<std::ptrdiff_t>(s);
    // The search includes the status byte, so a 0xF7 status is a complete message of one byte. The
    // content is not stored; the event keeps just its timing.
    const auto end = std::find(begin, m_data.end(), uint8_t{0xF7});
    if (end == m_data.end()) throw std::out_of_range("System-exclusive event without a closing 0xF7");
    return static_cast<size_t>(end - m_data.begin()) + 1;
}

size_t TrackParser::DecodeMeta(size_t s, BinaryContentEvent& event)
{
    const uint8_t type = At(s + 1);
    const uint8_t length = At(s + 2);
    const size_t data = s + 3;
    // For the types that call StorePayload, this length and the offset in m_metaValue together
    // locate the bytes in the payload store.
    event.m_metaLength = length;
    // Tempo, channel prefix and end of track have a fixed size; every other meta event spans its length.
    if (type != 0x51 && type != 0x20 && type != 0x2F && data + length > m_data.size()) ThrowPastEnd();
    switch (type)
    {
    case 0x00: event.midiMetaEvent = Meta::Sequence_Number; break;
    case 0x01:
    case 0x02:
    case 0x03:
        event.midiMetaEvent = type == 0x01   ? Meta::Text_Event
                              : type == 0x02 ? Meta::Copyright_Notice
                                             : Meta::Sequence_Or_Track_Name;
        event.parameter1 = length;
        event.m_metaValue = StorePayload(data, length);
        // A later name in the same track replaces this one; lyric and marker texts behave alike.
        if (type == 0x03) m_track.trackName = Text(data, length);
        break;
    case 0x04:
        event.midiMetaEvent = Meta::Instrument_Name;
        event.m_metaValue = StorePayload(data, length);
        break;
    case 0x05:
        event.midiMetaEvent = Meta::Lyric_Text;
        event.m_metaValue = StorePayload(data, length);
        m_track.lyricText = Text(data, length);
        break;
    case 0x06:
        event.midiMetaEvent = Meta::Marker_Text;
        event.m_metaValue = StorePayload(data, length);
        m_track.markerText = Text(data, length);
        break;
    case 0x07:
        event.midiMetaEvent = Meta::Cue_Point;
        event.m_metaValue = StorePayload(data, length);
        break;
    case 0x20:
        event.midiMetaEvent = Meta::Midi_Channel_Prefix_Assignment;
        event.parameter1 = length;
        event.m_metaValue = At(data);
        return data + 1;
    // The length byte is not used to advance, and Parse goes on while the chunk has bytes left.
    case 0x2F: event.midiMetaEvent = Meta::End_of_Track; return data;
    case 0x51:
        event.midiMetaEvent = Meta::Tempo;
        // Big-endian microseconds per quarter note: 07 A1 20 gives 500000, or 120 beats per
        // minute.
        event.m_metaValue = (uint32_t{At(data)} << 16) | (uint32_t{At(data + 1)} << 8) | uint32_t{At(data + 2)};
        return data + 3;
    case 0x54:
    case 0x58:
    case 0x59:
        event.midiMetaEvent = type == 0x54   ? Meta::Smpte_Offset
                              : type == 0x58 ? Meta::Time_Signature
                                             : Meta::Key_Signature;
        // Packs the first byte lowest: a time signature of 04 02 18 08 adds 0x08180204. Bytes
        // after the fourth are stepped over but not kept.
        for (size_t i = 0; i < std::min<size_t>(length, 4); ++i)
            event.m_metaValue |= uint32_t{m_data[data + i]} << (8 * i);
        break;
    case 0x7F:
        event.midiMetaEvent = Meta::Sequencer_Specific_Event;
        event.m_metaValue = StorePayload(data, length);
        break;
    default: break;
    }
    return data + length;
}

uint32_t TrackParser::StorePayload(size_t at, size_t length)
{
    // Subtracting on the right keeps the comparison itself from overflowing. The caller must
    // already have checked that the bytes lie inside the chunk.
    if (m_payloads.size() > std::numeric_limits<uint32_t>::max() - length)
        throw std::length_error("Too much meta event text in one chart");
    const auto offset = static_cast<uint32_t>(m_payloads.size());
    const auto begin = m_data.begin() + static_cast<std::ptrdiff_t>(at);
    m_payloads.insert(m_payloads.end(), begin, begin + static_cast<std::ptrdiff_t>(length));
    return offset;
}

std::string TrackParser::Text(size_t at, size_t length) const
{
    return DecodeUtf8(m_data.subspan(at, length));
}

// Lists each program once, in order of first use, with drums kept apart. The sets have 256 bits,
// so an unmasked data byte is a valid position.
void TrackParser::AddProgram(uint8_t channel, uint8_t program)
{
    const bool drums = channel == PERCUSSION_CHANNEL;
    std::bitset<256>& seen = drums ? m_seenDrumPrograms : m_seenPrograms;
    if (seen.test(program)) return;
    seen.set(program);
    (drums ? m_track.drumPrograms : m_track.programs).push_back(program);
}

} // namespace Nuvari::Synth::BinaryContent
