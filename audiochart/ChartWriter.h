#pragma once

#include "audiochart/ChartPlanner.h"

#include <cstdint>
#include <vector>

namespace audiochart
{

/// The plan as a Standard MIDI file like the shipped charts: a conductor track with the one tempo and a
/// chart track whose notes sit in each difficulty's band of keys, one key per lane.
std::vector<uint8_t> ChartMidi(const ChartPlan& plan);

} // namespace audiochart
