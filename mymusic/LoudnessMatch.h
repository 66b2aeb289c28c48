#pragma once

#include <vector>

namespace mymusic
{

/// Integrated loudness of the shipped songs (EBU R 128), which imported songs are brought to.
constexpr double SHIPPED_LOUDNESS_LUFS = -16.0;

/// The gain (a factor) that brings mono `samples` to SHIPPED_LOUDNESS_LUFS, held so that the loudest sample
/// stays below full scale; 1 for audio too quiet to measure.
float LoudnessGain(const std::vector<float>& samples, int sampleRate);

} // namespace mymusic
