#pragma once

#include "chart/BinaryContentHelper.h"

#include <cstdint>

namespace Nuvari::Synth::BinaryContent
{

/// The fields of the "MThd" chunk that the reader keeps.
struct BinaryContentHeader
{
    int32_t deltaTicksPerQuarterNote = 0;
    BinaryContentHelper::MidiFormat MidiFormat = BinaryContentHelper::MidiFormat::SingleTrack;
    BinaryContentHelper::MidiTimeFormat TimeFormat = BinaryContentHelper::MidiTimeFormat::TicksPerBeat;

    /// 0, 1 and 2 select the format; any other value leaves it unchanged.
    void setMidiFormat(int format);
};

} // namespace Nuvari::Synth::BinaryContent
