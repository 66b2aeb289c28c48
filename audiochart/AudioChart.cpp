/*
 * Turns decoded audio into an encrypted chart in layers: the file entry point decodes and hands
 * over to the audio one, which makes a plan, writes it as MIDI and encrypts the bytes. Planning
 * finds onsets, beats and pitches on one shared, possibly halved signal, so their times agree. A
 * failure at a lower layer is passed up as the result.
 */
#include "audiochart/AudioChart.h"

#include "audiochart/AudioDecoder.h"
#include "audiochart/ChartWriter.h"
#include "audiochart/PitchProbe.h"
#include "chart/CryptoHelper.h"

#include <algorithm>
#include <cmath>

namespace audiochart
{

namespace
{

// The analysis hears up to about 11 kHz: enough for every attack and pitch, at half the work of 44.1 kHz.
constexpr int ANALYSIS_RATE_LIMIT = 32000;
// About 60 dB below a full scale of 1.0.
constexpr float SILENCE_PEAK = 1e-3f;
constexpr size_t MIN_BEATS = 4;
constexpr double MIN_ONSETS_PER_SECOND = 0.3;

struct Signal
{
    std::vector<float> samples;
    int rate;
};

Signal AnalysisSignal(const DecodedAudio& audio)
{
    if (audio.sampleRate <= ANALYSIS_RATE_LIMIT) return {audio.samples, audio.sampleRate};
    // Halved once only: 44100 becomes 22050 and 96000 becomes 48000. An odd last sample is
    // dropped, which keeps index 2 * i + 1 in range.
    Signal half{std::vector<float>(audio.samples.size() / 2), audio.sampleRate / 2};
    for (size_t i = 0; i < half.samples.size(); ++i)
        half.samples[i] = 0.5f * (audio.samples[2 * i] + audio.samples[2 * i + 1]);
    return half;
}

} // namespace

engine::Result<ChartPlan> PlanFromAudio(const DecodedAudio& audio)
{
    float peak = 0.0f;
    for (const float s : audio.samples) peak = std::max(peak, std::abs(s));
    if (peak < SILENCE_PEAK) return engine::Fail("no beats found: the audio is silent");
    const Signal signal = AnalysisSignal(audio);
    const std::vector<Onset> onsets = FindOnsets(signal.samples, signal.rate);
    const BeatGrid grid = TrackBeats(signal.samples, signal.rate);
    // A 60 s song needs at least 18 onsets as well as the four beats.
    if (grid.beats.size() < MIN_BEATS || static_cast<double>(onsets.size()) < MIN_ONSETS_PER_SECOND * audio.Seconds())
        return engine::Fail("no beats found in the audio");
    // One time per onset in the same order, because PlanChart looks up a pitch by its onset's
    // index.
    std::vector<double> times;
    times.reserve(onsets.size());
    for (const Onset& onset : onsets) times.push_back(onset.time);
    return PlanChart(onsets, grid, PitchesAt(signal.samples, signal.rate, times));
}

engine::Result<std::vector<uint8_t>> ChartFromAudio(const DecodedAudio& audio)
{
    engine::Result<ChartPlan> plan = PlanFromAudio(audio);
    if (!plan) return engine::Fail(plan);
    return Nuvari::Content::CryptoHelper::EnCryptContentFile(ChartMidi(*plan));
}

engine::Result<std::vector<uint8_t>> ChartFromAudioFile(const std::string& path)
{
    engine::Result<DecodedAudio> audio = DecodeAudioFile(path);
    if (!audio) return engine::Fail(audio);
    return ChartFromAudio(*audio);
}

} // namespace audiochart
