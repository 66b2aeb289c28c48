#pragma once

#include "audiochart/BeatTracker.h"
#include "audiochart/OnsetFinder.h"

#include <array>
#include <vector>

namespace audiochart
{

/// The five difficulties in the chart's order, SuperEasy first.
constexpr int LEVEL_COUNT = 5;
constexpr int LANE_COUNT = 5;

/// One note of a planned chart: its time in seconds and its lane, 0 (left) to LANE_COUNT - 1 (right).
struct PlannedNote
{
    double time = 0.0;
    int lane = 0;
};

/// The notes of every difficulty (in time order) and the chart's one tempo.
struct ChartPlan
{
    double secondsPerBeat = 0.5;
    std::array<std::vector<PlannedNote>, LEVEL_COUNT> levels;
};

/// What a difficulty may hold: notes at least `minGap` apart, about `notesPerSecond` of them.
struct LevelRule
{
    double minGap;
    double notesPerSecond;
};
/// SuperEasy to SuperHard: fewer and wider-spaced notes on the easier ones.
const std::array<LevelRule, LEVEL_COUNT>& LevelRules();

/// Onsets within this of an eighth note count as on the beat's grid.
constexpr double GRID_TOLERANCE = 0.03;

/// Picks each difficulty's notes from the onsets: the ones on the beat's eighth-note grid first, the
/// stronger before the weaker, never closer than the difficulty allows; `pitches` (one per onset, negative
/// where none is heard) put higher notes on lanes further right.
ChartPlan PlanChart(const std::vector<Onset>& onsets, const BeatGrid& grid, const std::vector<float>& pitches);

} // namespace audiochart
