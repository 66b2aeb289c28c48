#pragma once

#include <cstdint>
#include <vector>

namespace sfx
{

/// The rate every effect is made at.
constexpr int SAMPLE_RATE = 22050;
constexpr double PI = 3.14159265358979323846;

/// A repeatable white-noise source (xorshift), so that every run writes the same files.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    /// A sample in -1 .. 1.
    double Next();

private:
    std::uint32_t m_state;
};

/// A state-variable filter, tuned again for every sample so that sweeps are smooth.
class Filter
{
public:
    /// Runs one sample at cut-off `frequency` (Hz) with damping `q` (small is sharper).
    void Process(double in, double frequency, double q);
    double Low() const { return m_low; }
    double Band() const { return m_band; }
    double High() const { return m_high; }

private:
    double m_low = 0.0;
    double m_band = 0.0;
    double m_high = 0.0;
};

/// A sine oscillator whose frequency may change from sample to sample.
class Oscillator
{
public:
    double Next(double frequency);

private:
    double m_phase = 0.0;
};

/// An attack ramp followed by an exponential decay with time constant `decay` (seconds).
double Envelope(double t, double attack, double decay);
/// Exponential glide from `from` to `to` (Hz) with time constant `tau`.
double Glide(double t, double from, double to, double tau);

/// Scales `samples` to a peak of `peak`, fades the last few milliseconds out and turns them into
/// 16-bit PCM.
std::vector<std::int16_t> Finish(std::vector<double> samples, double peak);

} // namespace sfx
