#pragma once

#include "chart/BinaryContentEvent.h"
#include "chart/BinaryContentTrack.h"

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// Decodes the events of one track chunk into the file's event store. Every read is checked against
/// the chunk: an event that runs past it raises std::out_of_range.
class TrackParser
{
public:
    /// Appends the events to `events`, their meta data to `payloads` and the 32-bit running tick of each
    /// to `absoluteTicks`.
    TrackParser(std::span<const uint8_t> data, BinaryContentTrack& track, EventStore& events,
                std::vector<uint8_t>& payloads, EventIndices& absoluteTicks);

    void Parse();

private:
    /// Each Decode* fills `event` from the status byte at `s` and returns where the next event begins.
    size_t DecodeChannelMessage(uint8_t status, uint8_t channel, size_t s, BinaryContentEvent& event);
    size_t DecodeSystemExclusive(size_t s) const;
    size_t DecodeMeta(size_t s, BinaryContentEvent& event);

    uint8_t At(size_t index) const;
    /// Copies `length` bytes at `at` into the payload store and returns their offset there.
    uint32_t StorePayload(size_t at, size_t length);
    std::string Text(size_t at, size_t length) const;
    void AddProgram(uint8_t channel, uint8_t program);

    std::span<const uint8_t> m_data;
    BinaryContentTrack& m_track;
    EventStore& m_events;
    std::vector<uint8_t>& m_payloads;
    EventIndices& m_absoluteTicks;
    std::bitset<256> m_seenPrograms;
    std::bitset<256> m_seenDrumPrograms;
};

} // namespace Nuvari::Synth::BinaryContent
