#include "audiochart/OnsetFinder.h"

#include "audiochart/AubioHandles.h"

#include <algorithm>
#include <cmath>

namespace audiochart
{

namespace
{

constexpr uint_t WINDOW = 512;
constexpr uint_t HOP = 128;
// Seconds between a detection frame's end and the sound's beginning, measured on songs of known timing.
constexpr double LATENCY = 0.5 * WINDOW;
constexpr double MEDIAN_SECONDS = 0.25;
constexpr double PEAK_SECONDS = 0.035;
// A peak must exceed the moving median by this multiple of the song's mean excess: lower, the harder levels
// fill up with the ringing of notes already picked.
constexpr float PICK_FACTOR = 3.0f;

std::vector<float> DetectionFunction(const std::vector<float>& samples)
{
    AubioPtr<aubio_pvoc_t> pvoc(new_aubio_pvoc(WINDOW, HOP));
    AubioPtr<aubio_specdesc_t> desc(new_aubio_specdesc("complex", WINDOW));
    AubioPtr<cvec_t> grain(new_cvec(WINDOW));
    AubioPtr<fvec_t> out(new_fvec(1));
    std::vector<float> odf;
    odf.reserve(samples.size() / HOP);
    for (size_t at = 0; at + HOP <= samples.size(); at += HOP)
    {
        const fvec_t in = FvecView(samples.data() + at, HOP);
        aubio_pvoc_do(pvoc.get(), &in, grain.get());
        aubio_specdesc_do(desc.get(), grain.get(), out.get());
        odf.push_back(std::isfinite(out->data[0]) ? out->data[0] : 0.0f);
    }
    return odf;
}

// The median of odf around every frame, over a window of 2 * half + 1 frames.
std::vector<float> MovingMedian(const std::vector<float>& odf, size_t half)
{
    std::vector<float> medians(odf.size());
    std::vector<float> window;
    for (size_t i = 0; i < odf.size(); ++i)
    {
        const size_t from = i > half ? i - half : 0;
        const size_t to = std::min(odf.size(), i + half + 1);
        window.assign(odf.begin() + static_cast<long>(from), odf.begin() + static_cast<long>(to));
        auto mid = window.begin() + static_cast<long>(window.size() / 2);
        std::nth_element(window.begin(), mid, window.end());
        medians[i] = *mid;
    }
    return medians;
}

bool IsPeak(const std::vector<float>& excess, size_t i, size_t reach)
{
    const size_t from = i > reach ? i - reach : 0;
    const size_t to = std::min(excess.size(), i + reach + 1);
    for (size_t j = from; j < to; ++j)
        if (excess[j] > excess[i] || (excess[j] == excess[i] && j < i)) return false;
    return true;
}

// Where between the frames the peak lies (-0.5 to 0.5), from a parabola through it and its neighbours.
double PeakOffset(const std::vector<float>& odf, size_t i)
{
    if (i == 0 || i + 1 >= odf.size()) return 0.0;
    const double a = odf[i - 1], b = odf[i], c = odf[i + 1];
    const double curve = a - 2.0 * b + c;
    if (curve >= 0.0) return 0.0;
    return std::clamp(0.5 * (a - c) / curve, -0.5, 0.5);
}

} // namespace

std::vector<Onset> FindOnsets(const std::vector<float>& samples, int sampleRate)
{
    const std::vector<float> odf = DetectionFunction(samples);
    const double frameSeconds = static_cast<double>(HOP) / sampleRate;
    const std::vector<float> medians =
        MovingMedian(odf, static_cast<size_t>(std::lround(MEDIAN_SECONDS / frameSeconds)));
    std::vector<float> excess(odf.size());
    double sum = 0.0;
    for (size_t i = 0; i < odf.size(); ++i)
    {
        excess[i] = std::max(0.0f, odf[i] - medians[i]);
        sum += excess[i];
    }
    const double meanExcess = odf.empty() ? 0.0 : sum / static_cast<double>(odf.size());
    std::vector<Onset> onsets;
    if (meanExcess <= 1e-9) return onsets;
    const auto reach = static_cast<size_t>(std::lround(PEAK_SECONDS / frameSeconds));
    const double latency = LATENCY / sampleRate;
    for (size_t i = 0; i < excess.size(); ++i)
    {
        if (excess[i] <= PICK_FACTOR * meanExcess || !IsPeak(excess, i, reach)) continue;
        const double frameEnd = (static_cast<double>(i) + 1.0 + PeakOffset(odf, i)) * frameSeconds;
        onsets.push_back({std::max(0.0, frameEnd - latency), static_cast<float>(excess[i] / meanExcess)});
    }
    return onsets;
}

} // namespace audiochart
