#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// Writes Standard MIDI File bytes: for tests, fixtures, benchmarks and content tools.
class MidiWriter
{
public:
    /// The events of one track chunk, each written after its delta time in ticks.
    class Track
    {
    public:
        /// With running status on, a channel message repeating the previous status omits its status byte.
        Track& RunningStatus(bool on);

        Track& NoteOn(uint32_t delta, uint8_t channel, uint8_t key, uint8_t velocity);
        Track& NoteOff(uint32_t delta, uint8_t channel, uint8_t key, uint8_t velocity = 0);
        Track& ProgramChange(uint32_t delta, uint8_t channel, uint8_t program);
        Track& Controller(uint32_t delta, uint8_t channel, uint8_t controller, uint8_t value);
        Track& PitchBend(uint32_t delta, uint8_t channel, uint16_t value);
        /// A channel message with its status and data bytes as given.
        Track& Channel(uint32_t delta, uint8_t status, std::span<const uint8_t> dataBytes);

        Track& Tempo(uint32_t delta, uint32_t microSecondsPerQuarterNote);
        Track& TrackName(uint32_t delta, std::string_view name);
        Track& Meta(uint32_t delta, uint8_t type, std::span<const uint8_t> data);
        Track& EndOfTrack(uint32_t delta = 0);
        /// A delta time followed by arbitrary bytes (system-exclusive data, malformed events).
        Track& Raw(uint32_t delta, std::span<const uint8_t> bytes);

        const std::vector<uint8_t>& Data() const { return m_data; }

    private:
        void Status(uint8_t status);

        std::vector<uint8_t> m_data;
        uint8_t m_lastStatus = 0;
        bool m_runningStatus = false;
    };

    explicit MidiWriter(uint16_t division = 480, int16_t format = 1) : m_division(division), m_format(format) {}

    /// Adds a track; the reference stays valid while the writer lives.
    Track& AddTrack();

    /// The header chunk and one track chunk per track.
    std::vector<uint8_t> Bytes() const;

    /// A "MThd" chunk with length 6.
    static std::vector<uint8_t> Header(int16_t format, int16_t trackCount, uint16_t division);
    /// A chunk: four-byte id, big-endian length of `data`, then `data`.
    static std::vector<uint8_t> Chunk(std::string_view id, std::span<const uint8_t> data);
    static void AppendVarInt(std::vector<uint8_t>& out, uint32_t value);
    static void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int byteCount);

private:
    uint16_t m_division;
    int16_t m_format;
    std::deque<Track> m_tracks;
};

} // namespace Nuvari::Synth::BinaryContent
