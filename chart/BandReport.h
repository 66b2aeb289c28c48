#pragma once

#include "chart/Difficulty.h"
#include "chart/NoteData.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Nuvari::Data
{

/// How one difficulty of a chart plays: how many notes, how close they come and which lanes (keys of the
/// band) they use. A band is playable when its notes come no closer than a hand can follow and spread
/// over the band's lanes.
struct BandReport
{
    Difficulty difficulty = Difficulty::Easy;
    std::size_t notes = 0;
    /// From the first note to the last.
    float seconds = 0.0f;
    float notesPerSecond = 0.0f;
    /// Between two notes next to each other in time; 0 with fewer than two notes.
    float shortestGap = 0.0f;
    float medianGap = 0.0f;
    /// Gaps under `CLOSE_GAP`: the game keeps such a note on its neighbour's lane.
    std::size_t closeGaps = 0;
    /// Notes per MIDI key.
    std::map<int, std::size_t> keys;

    static constexpr float CLOSE_GAP = 0.3f;
};

/// The report of `notes`, the generated notes of `difficulty` (in any order).
BandReport ReportBand(Difficulty difficulty, const std::vector<NoteData>& notes);

} // namespace Nuvari::Data
