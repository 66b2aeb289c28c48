#pragma once

#include "audiochart/ChartPlanner.h"

#include <cstdint>
#include <span>
#include <vector>

namespace chart_accuracy
{

/// What a MIDI file makes sound, in seconds through its tempo map: every note-on, the eighth-note grid and
/// the highest key starting at each note-on time (the melody).
struct SongTruth
{
    std::vector<double> noteOns;
    std::vector<double> eighths;
    std::vector<int> topKeys; // one per entry of noteOns
};

SongTruth TruthFromMidi(std::span<const uint8_t> midi);

/// How one difficulty of a chart follows the truth.
struct LevelFigures
{
    size_t notes = 0;
    double perSecond = 0.0;
    double within30 = 0.0; // share of notes within 30 ms of a note-on
    double within20 = 0.0;
    double minGap = 0.0;     // seconds between the closest two notes
    double onGrid = 0.0;     // share within 30 ms of an eighth note
    double laneFollow = 0.0; // share of moves between notes of different pitch that go the pitch's way
};

LevelFigures Measure(const SongTruth& truth, const std::vector<audiochart::PlannedNote>& notes, double seconds);

} // namespace chart_accuracy
