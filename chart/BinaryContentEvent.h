#pragma once

#include "chart/BinaryContentHelper.h"
#include "chart/LargeBlockAllocator.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// One slot of an event's parameter array: empty, a byte, a uint32, a double, a text or a byte array.
using EventParameter = std::variant<std::monostate, uint8_t, uint32_t, double, std::string, std::vector<uint8_t>>;

/// The five decoded parameter slots of an event (see BinaryContentFile::Parameters).
using EventParameters = std::array<EventParameter, 5>;

/// One parsed event. Events are owned by their BinaryContentFile and shared, by index, between the
/// per-track lists and the merged track. The parameter slots are rebuilt on request from the compact
/// fields below, so that a chart of millions of notes stays small in memory.
struct BinaryContentEvent
{
    using MidiMetaEvent = BinaryContentHelper::MidiMetaEvent;
    using MidiChannelEvent = BinaryContentHelper::MidiChannelEvent;

    /// Ticks since the previous event; the merge rewrites it to the previous event of the merged order.
    uint32_t sampleTime = 0;
    /// Delta time in ticks as read from the file.
    uint32_t deltaTime = 0;
    /// Absolute tick within the event's own track; the merge never changes it.
    uint64_t deltaTimeFromStart = 0;
    MidiMetaEvent midiMetaEvent = MidiMetaEvent::None;
    MidiChannelEvent midiChannelEvent = MidiChannelEvent::None;
    uint8_t parameter1 = 0;
    uint8_t parameter2 = 0;
    uint8_t channel = 0;

    /// Length byte of a meta event.
    uint8_t m_metaLength = 0;
    /// Meta payload: the tempo, the first data bytes of a signature (packed, first byte lowest), the
    /// channel of a prefix assignment, or the offset of a text or byte array in the file's payload store.
    uint32_t m_metaValue = 0;

    /// True for everything that is not a meta event (system-exclusive events included).
    bool isChannelEvent() const { return midiMetaEvent == MidiMetaEvent::None; }
};

/// The events of a file, in track order and file order within a track.
using EventStore = std::vector<BinaryContentEvent, LargeBlockAllocator<BinaryContentEvent>>;

} // namespace Nuvari::Synth::BinaryContent
