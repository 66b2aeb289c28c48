/*
 * Generates a MIDI file of roughly the wanted size: a conductor track with the tempo, then four
 * note tracks filled event by event until each has its share of the bytes. The fixed seed makes a
 * build produce the same chart on each run.
 */
#include "bench/chart/BenchChart.h"

#include "chart/MidiWriter.h"

#include <array>
#include <random>

using Nuvari::Synth::BinaryContent::MidiWriter;

std::vector<uint8_t> MakeBenchChart(size_t targetBytes)
{
    constexpr int NOTE_TRACKS = 4;
    constexpr std::array<uint8_t, 5> LOWEST{60, 72, 84, 96, 120};
    constexpr std::array<uint8_t, 5> WIDTH{5, 5, 5, 7, 5};

    MidiWriter writer(480);
    writer.AddTrack().TrackName(0, "Conductor").Tempo(0, 500000).Tempo(960 * 64, 450000).EndOfTrack();
    std::mt19937 random(20240601);
    const size_t perTrack = targetBytes / NOTE_TRACKS;
    for (int t = 0; t < NOTE_TRACKS; ++t)
    {
        MidiWriter::Track& track = writer.AddTrack().RunningStatus(true);
        const auto channel = static_cast<uint8_t>(t);
        track.TrackName(0, "Notes").ProgramChange(0, channel, static_cast<uint8_t>(t * 8));
        // Checked after whole notes, so a track ends slightly over its share.
        while (track.Data().size() < perTrack)
        {
            const size_t band = random() % LOWEST.size();
            // Band 3, for example, gives keys 96 to 102.
            const auto key = static_cast<uint8_t>(LOWEST[band] + random() % WIDTH[band]);
            // Mostly short notes, some held ones; note-offs as note-ons of velocity 0 keep the status.
            const uint32_t length = random() % 8 == 0 ? 100 + random() % 400 : 20 + random() % 60;
            // The velocity runs from 64 to 126 and so cannot be 0, which would end the note.
            track.NoteOn(random() % 120, channel, key, static_cast<uint8_t>(64 + random() % 63));
            track.NoteOn(length, channel, key, 0);
            if (random() % 512 == 0) track.Controller(0, channel, 7, static_cast<uint8_t>(random() % 128));
        }
        track.EndOfTrack();
    }
    return writer.Bytes();
}
