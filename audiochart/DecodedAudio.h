#pragma once

#include <string>
#include <vector>

namespace audiochart
{

/// A song's audio as the analysis reads it: one channel (the mix of all), at the file's rate.
struct DecodedAudio
{
    int sampleRate = 0;
    std::vector<float> samples;
    /// From the file's tags; empty when the file has none.
    std::string title;
    std::string artist;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

} // namespace audiochart
