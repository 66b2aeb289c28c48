#pragma once

#include <vector>

namespace mymusic
{

/// Integrated loudness (EBU R 128) that imported songs are brought to: the mean of the shipped songs, which
/// measure from -17.8 to -13.6 LUFS.
constexpr double SHIPPED_LOUDNESS_LUFS = -15.5;

/// The gain (a factor) that brings mono `samples` to SHIPPED_LOUDNESS_LUFS, held so that the loudest sample
/// stays below full scale; 1 for audio too quiet to measure.
float LoudnessGain(const std::vector<float>& samples, int sampleRate);

} // namespace mymusic
