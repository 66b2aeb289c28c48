#pragma once

#include <vector>

namespace audiochart
{

/// The pitch (MIDI note number, fractional) heard just after each time, or a negative value where no
/// clear pitch sounds.
std::vector<float> PitchesAt(const std::vector<float>& samples, int sampleRate, const std::vector<double>& times);

} // namespace audiochart
