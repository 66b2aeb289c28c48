/*
 * Gives printable names for four MIDI enums. Each ToString overload casts its value to an integer
 * and uses it as an index into its own constant table, and they share one bounds-checked lookup.
 * The position of a string decides its meaning, so a table has to follow the numeric values of its
 * enumerators, starting at 0. The returned views point at string literals, so they stay valid for
 * the whole run.
 */
#include "chart/BinaryContentHelper.h"

#include <array>

namespace Nuvari::Synth::BinaryContent
{

namespace
{

template <size_t N> std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t value)
{
    // Accepts 0 to N - 1: with the three MidiFormat names, 2 gives "MultiSong" while 3 and -1 take
    // the fallback, so an out-of-range value does not read outside the table.
    if (value < 0 || static_cast<size_t>(value) >= N)
    {
        return "Unknown";
    }
    return names[static_cast<size_t>(value)];
}

} // namespace

std::string_view ToString(BinaryContentHelper::MidiTimeFormat value)
{
    static constexpr std::array<std::string_view, 2> NAMES{"TicksPerBeat", "FamesPerSecond"};
    return NameAt(NAMES, static_cast<int32_t>(value));
}

std::string_view ToString(BinaryContentHelper::MidiFormat value)
{
    static constexpr std::array<std::string_view, 3> NAMES{"SingleTrack", "MultiTrack", "MultiSong"};
    return NameAt(NAMES, static_cast<int32_t>(value));
}

std::string_view ToString(BinaryContentHelper::MidiChannelEvent value)
{
    // Index 8 yields the table's own "Unknown" and 9 yields the same text from the fallback, so
    // the text cannot tell the two apart.
    static constexpr std::array<std::string_view, 9> NAMES{
        "None",       "Note_On", "Note_Off", "Note_Aftertouch", "Controller", "Program_Change", "Channel_Aftertouch",
        "Pitch_Bend", "Unknown"};
    return NameAt(NAMES, static_cast<int32_t>(value));
}

std::string_view ToString(BinaryContentHelper::MidiMetaEvent value)
{
    // A name inserted in the middle shifts those after it; value 11, for instance, prints "Tempo"
    // only while eleven names precede it.
    static constexpr std::array<std::string_view, 17> NAMES{"None",
                                                            "Sequence_Number",
                                                            "Text_Event",
                                                            "Copyright_Notice",
                                                            "Sequence_Or_Track_Name",
                                                            "Instrument_Name",
                                                            "Lyric_Text",
                                                            "Marker_Text",
                                                            "Cue_Point",
                                                            "Midi_Channel_Prefix_Assignment",
                                                            "End_of_Track",
                                                            "Tempo",
                                                            "Smpte_Offset",
                                                            "Time_Signature",
                                                            "Key_Signature",
                                                            "Sequencer_Specific_Event",
                                                            "Unknown"};
    return NameAt(NAMES, static_cast<int32_t>(value));
}

} // namespace Nuvari::Synth::BinaryContent
