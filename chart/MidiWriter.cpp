/*
 * Builds Standard MIDI File bytes in memory. The track calls append a delta time and an event to
 * their track's buffer and return the track, so calls chain in playing order. Channel messages
 * share the last status byte, which decides whether running status may drop the next one. Bytes()
 * then puts the header chunk before the tracks, wrapped in the order they were added. No
 * end-of-track event is added automatically; the caller writes it with EndOfTrack.
 */
#include "chart/MidiWriter.h"

#include <array>

namespace Nuvari::Synth::BinaryContent
{

MidiWriter::Track& MidiWriter::Track::RunningStatus(bool on)
{
    m_runningStatus = on;
    return *this;
}

void MidiWriter::Track::Status(uint8_t status)
{
    // The status is remembered even while running status is off, so switching it on mid-track can
    // shorten the very next message.
    if (!m_runningStatus || status != m_lastStatus) m_data.push_back(status);
    m_lastStatus = status;
}

MidiWriter::Track& MidiWriter::Track::Channel(uint32_t delta, uint8_t status, std::span<const uint8_t> dataBytes)
{
    AppendVarInt(m_data, delta);
    Status(status);
    m_data.insert(m_data.end(), dataBytes.begin(), dataBytes.end());
    return *this;
}

MidiWriter::Track& MidiWriter::Track::NoteOn(uint32_t delta, uint8_t channel, uint8_t key, uint8_t velocity)
{
    const std::array<uint8_t, 2> bytes{key, velocity};
    // The mask keeps the channel from spilling into the message type: channel 17 is written as
    // channel 1.
    return Channel(delta, static_cast<uint8_t>(0x90 | (channel & 0x0F)), bytes);
}

MidiWriter::Track& MidiWriter::Track::NoteOff(uint32_t delta, uint8_t channel, uint8_t key, uint8_t velocity)
{
    const std::array<uint8_t, 2> bytes{key, velocity};
    return Channel(delta, static_cast<uint8_t>(0x80 | (channel & 0x0F)), bytes);
}

MidiWriter::Track& MidiWriter::Track::ProgramChange(uint32_t delta, uint8_t channel, uint8_t program)
{
    const std::array<uint8_t, 1> bytes{program};
    return Channel(delta, static_cast<uint8_t>(0xC0 | (channel & 0x0F)), bytes);
}

MidiWriter::Track& MidiWriter::Track::Controller(uint32_t delta, uint8_t channel, uint8_t controller, uint8_t value)
{
    const std::array<uint8_t, 2> bytes{controller, value};
    return Channel(delta, static_cast<uint8_t>(0xB0 | (channel & 0x0F)), bytes);
}

MidiWriter::Track& MidiWriter::Track::PitchBend(uint32_t delta, uint8_t channel, uint16_t value)
{
    // Low seven bits go first: the centre value 8192 becomes 0x00, 0x40.
    const std::array<uint8_t, 2> bytes{static_cast<uint8_t>(value & 0x7F), static_cast<uint8_t>((value >> 7) & 0x7F)};
    return Channel(delta, static_cast<uint8_t>(0xE0 | (channel & 0x0F)), bytes);
}

MidiWriter::Track& MidiWriter::Track::Meta(uint32_t delta, uint8_t type, std::span<const uint8_t> data)
{
    AppendVarInt(m_data, delta);
    m_data.push_back(0xFF);
    m_data.push_back(type);
    m_data.push_back(static_cast<uint8_t>(data.size()));
    m_data.insert(m_data.end(), data.begin(), data.end());
    m_lastStatus = 0; // A data byte after a meta event would repeat the meta event.
    return *this;
}

MidiWriter::Track& MidiWriter::Track::Tempo(uint32_t delta, uint32_t microSecondsPerQuarterNote)
{
    // Three bytes, high first: 500000 (0x07A120) gives 07 A1 20. Bits above the 24th are dropped.
    const std::array<uint8_t, 3> bytes{static_cast<uint8_t>(microSecondsPerQuarterNote >> 16),
                                       static_cast<uint8_t>(microSecondsPerQuarterNote >> 8),
                                       static_cast<uint8_t>(microSecondsPerQuarterNote)};
    return Meta(delta, 0x51, bytes);
}

MidiWriter::Track& MidiWriter::Track::TrackName(uint32_t delta, std::string_view name)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
    return Meta(delta, 0x03, std::span<const uint8_t>(bytes, name.size()));
}

MidiWriter::Track& MidiWriter::Track::EndOfTrack(uint32_t delta)
{
    return Meta(delta, 0x2F, {});
}

MidiWriter::Track& MidiWriter::Track::Raw(uint32_t delta, std::span<const uint8_t> bytes)
{
    AppendVarInt(m_data, delta);
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    // The raw bytes may end in any state, so the next channel message must spell out its status.
    // Zero works as the reset because channel statuses have the high bit set.
    m_lastStatus = 0;
    return *this;
}

MidiWriter::Track& MidiWriter::AddTrack()
{
    // A deque never moves its elements when growing at the end, which keeps earlier track
    // references valid.
    return m_tracks.emplace_back();
}

std::vector<uint8_t> MidiWriter::Bytes() const
{
    std::vector<uint8_t> out = Header(m_format, static_cast<int16_t>(m_tracks.size()), m_division);
    for (const Track& track : m_tracks)
    {
        const std::vector<uint8_t> chunk = Chunk("MTrk", track.Data());
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

std::vector<uint8_t> MidiWriter::Header(int16_t format, int16_t trackCount, uint16_t division)
{
    std::vector<uint8_t> fields;
    AppendBigEndian(fields, static_cast<uint16_t>(format), 2);
    AppendBigEndian(fields, static_cast<uint16_t>(trackCount), 2);
    AppendBigEndian(fields, division, 2);
    return Chunk("MThd", fields);
}

std::vector<uint8_t> MidiWriter::Chunk(std::string_view id, std::span<const uint8_t> data)
{
    std::vector<uint8_t> out(id.begin(), id.end());
    // Forces the id to exactly four bytes: shorter ones are padded with spaces, longer ones cut.
    out.resize(4, ' ');
    AppendBigEndian(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void MidiWriter::AppendVarInt(std::vector<uint8_t>& out, uint32_t value)
{
    // Five groups of seven bits hold any 32-bit value.
    std::array<uint8_t, 5> groups{};
    size_t count = 0;
    // Runs at least once, so that zero still yields one byte.
    do
    {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0 && count < groups.size());
    while (count > 0)
    {
        --count;
        // Groups were collected lowest first and are written highest first, with the high bit set
        // on all but the last: 200 gives 0x81, 0x48.
        out.push_back(static_cast<uint8_t>(groups[count] | (count > 0 ? 0x80 : 0x00)));
    }
}

void MidiWriter::AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int byteCount)
{
    // 480 in two bytes gives 0x01, 0xE0.
    for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

} // namespace Nuvari::Synth::BinaryContent
