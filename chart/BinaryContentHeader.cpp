/*
 * Turns a format number into the header's enum; on a fresh header, an unmatched 3 therefore leaves
 * the SingleTrack default.
 */
#include "chart/BinaryContentHeader.h"

namespace Nuvari::Synth::BinaryContent
{

void BinaryContentHeader::setMidiFormat(int format)
{
    using Format = BinaryContentHelper::MidiFormat;
    if (format == 2)
        MidiFormat = Format::MultiSong;
    else if (format == 1)
        MidiFormat = Format::MultiTrack;
    else if (format == 0)
        MidiFormat = Format::SingleTrack;
}

} // namespace Nuvari::Synth::BinaryContent
