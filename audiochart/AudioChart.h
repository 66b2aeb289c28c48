#pragma once

#include "audiochart/ChartPlanner.h"
#include "audiochart/DecodedAudio.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace audiochart
{

/// The chart's plan heard from the audio; fails when no beat is heard (silence, a tone without a pulse).
engine::Result<ChartPlan> PlanFromAudio(const DecodedAudio& audio);

/// An encrypted chart made from the audio, read by the chart library as any shipped chart. The same audio
/// always gives the same bytes.
engine::Result<std::vector<uint8_t>> ChartFromAudio(const DecodedAudio& audio);

/// Decodes the file and charts it.
engine::Result<std::vector<uint8_t>> ChartFromAudioFile(const std::string& path);

} // namespace audiochart
