/*
 * Turns a list of timed notes into an encrypted MIDI chart. Make sorts note starts and ends on an
 * absolute tick line, writes them as deltas on a second track after the tempo track, and encrypts
 * the bytes.
 */
#include "run/GeneratedChart.h"

#include "chart/CryptoHelper.h"
#include "chart/MidiWriter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
constexpr uint16_t TICKS_PER_QUARTER = 480;
constexpr double TICKS_PER_SECOND = TICKS_PER_QUARTER * 2.0; // 120 beats per minute
constexpr uint32_t NOTE_TICKS = 96;                          // 0.1 s
} // namespace

std::vector<uint8_t> GeneratedChart::Make(const std::vector<Note>& notes)
{
    using Nuvari::Synth::BinaryContent::MidiWriter;
    // Events by absolute tick; note-offs sort before note-ons of the same tick.
    std::multimap<std::pair<uint32_t, int>, uint8_t> events;
    for (const Note& note : notes)
    {
        // Negative times are moved to 0; 0.5 s becomes tick 480.
        const auto start = static_cast<uint32_t>(std::lround(std::max(0.0f, note.time) * TICKS_PER_SECOND));
        events.emplace(std::make_pair(start, 1), note.key);
        // For one key at 0 s and 0.1 s, both the first end and the second start fall on tick 96;
        // the end must come first or it would cut the new note.
        events.emplace(std::make_pair(start + NOTE_TICKS, 0), note.key);
    }
    MidiWriter writer(TICKS_PER_QUARTER);
    // 500000 microseconds per quarter is 120 beats per minute and must agree with
    // TICKS_PER_SECOND.
    writer.AddTrack().Tempo(0, 500000).EndOfTrack();
    MidiWriter::Track& track = writer.AddTrack();
    uint32_t last = 0;
    for (const auto& [at, key] : events)
    {
        const uint32_t delta = at.first - last;
        last = at.first;
        if (at.second == 1)
            track.NoteOn(delta, 0, key, 100);
        else
            track.NoteOff(delta, 0, key);
    }
    track.EndOfTrack();
    return Nuvari::Content::CryptoHelper::EnCryptContentFile(writer.Bytes());
}

std::vector<GeneratedChart::Note> GeneratedChart::Evenly(int count, float first, float spacing)
{
    std::vector<Note> notes;
    // Keys run from 72 to 76 and start over at the sixth note.
    for (int i = 0; i < count; ++i)
        notes.push_back({first + spacing * static_cast<float>(i), static_cast<uint8_t>(72 + i % 5)});
    return notes;
}
