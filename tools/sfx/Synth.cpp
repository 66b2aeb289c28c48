/*
 * Makes sound one sample at a time: noise and sine sources pass through a filter, and curves over
 * time shape pitch and loudness. Sources and filter keep state between calls, so samples have to
 * be made in order. A last step turns the finished doubles into PCM.
 */
#include "tools/sfx/Synth.h"

#include <algorithm>
#include <cmath>

namespace sfx
{

double Noise::Next()
{
    // Zero would stay zero under these shifts, which is why the constructor swaps a zero seed for
    // 1.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return double(m_state) / 2147483648.0 - 1.0;
}

void Filter::Process(double in, double frequency, double q)
{
    // Chamberlin's form; stable while f stays well under the sample rate.
    const double f = 2.0 * std::sin(PI * std::min(frequency, SAMPLE_RATE / 6.0) / SAMPLE_RATE);
    m_low += f * m_band;
    m_high = in - m_low - q * m_band;
    m_band += f * m_high;
}

double Oscillator::Next(double frequency)
{
    const double value = std::sin(m_phase);
    // The phase carries over, so a change of frequency bends the wave without a jump.
    m_phase = std::fmod(m_phase + 2.0 * PI * frequency / SAMPLE_RATE, 2.0 * PI);
    return value;
}

double Envelope(double t, double attack, double decay)
{
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double Glide(double t, double from, double to, double tau)
{
    return to + (from - to) * std::exp(-t / tau);
}

std::vector<std::int16_t> Finish(std::vector<double> samples, double peak)
{
    double loudest = 0.0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence gets a gain of 0 instead of a division by zero.
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;
    const std::size_t fade = std::min<std::size_t>(samples.size(), SAMPLE_RATE / 200); // 5 ms
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= double(i) / double(fade);
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (double s : samples) out.push_back(std::int16_t(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0)));
    return out;
}

} // namespace sfx
