#pragma once

#include <vector>

namespace audiochart
{

/// A moment where a sound begins, with how far it stands out of the song around it (1 is a typical peak).
struct Onset
{
    double time = 0.0;
    float strength = 0.0f;
};

/// Onsets of a mono signal: aubio's complex-domain detection function, its peaks picked against the
/// song's own level (a moving median plus a multiple of the song's typical excess), never a fixed
/// threshold, so reverb, noise and quiet mastering keep their onsets. In time order.
std::vector<Onset> FindOnsets(const std::vector<float>& samples, int sampleRate);

} // namespace audiochart
