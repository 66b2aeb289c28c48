#include "tools/sfx/SoundEffects.h"

#include "tools/sfx/Synth.h"

#include <cmath>

namespace sfx
{
namespace
{
std::vector<double> Silence(double seconds)
{
    return std::vector<double>(std::size_t(seconds * SAMPLE_RATE));
}

double TimeOf(std::size_t i)
{
    return double(i) / SAMPLE_RATE;
}

// Throw: band-passed noise whose centre sweeps up and back down, swelling and fading like air.
std::vector<std::int16_t> Throw()
{
    auto out = Silence(0.28);
    Noise noise(11);
    Filter first;
    Filter second; // two band-passes in a row keep the hiss soft
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = TimeOf(i);
        const double shape = std::sin(PI * t / 0.28);
        const double centre = 350.0 + 1200.0 * shape * shape;
        first.Process(noise.Next(), centre, 0.4);
        second.Process(first.Band(), centre, 0.4);
        out[i] = second.Band() * shape * shape;
    }
    return Finish(std::move(out), 0.45);
}

// Hit: a sine body falling in pitch, under a short burst of coarse, bit-crushed noise.
std::vector<std::int16_t> Hit()
{
    auto out = Silence(0.22);
    Noise noise(23);
    Filter filter;
    Oscillator body;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = TimeOf(i);
        const double thud = body.Next(Glide(t, 190.0, 55.0, 0.04)) * Envelope(t, 0.002, 0.07);
        filter.Process(noise.Next(), 1800.0, 0.5);
        const double crunch = std::round(filter.Low() * 8.0) / 8.0 * Envelope(t, 0.001, 0.03);
        out[i] = std::tanh(2.0 * (thud + 0.8 * crunch));
    }
    return Finish(std::move(out), 0.7);
}

// Miss: a dull, low, falling tone with a soft attack, filtered so it has no edge.
std::vector<std::int16_t> Miss()
{
    auto out = Silence(0.38);
    Oscillator tone;
    Filter filter;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = TimeOf(i);
        const double raw = std::tanh(1.5 * tone.Next(Glide(t, 150.0, 85.0, 0.12)));
        filter.Process(raw * Envelope(t, 0.015, 0.13), 400.0, 1.0);
        out[i] = filter.Low();
    }
    return Finish(std::move(out), 0.6);
}

// Click: a bright, very short tick of two high partials and a breath of high-passed noise.
std::vector<std::int16_t> Click()
{
    auto out = Silence(0.035);
    Oscillator a;
    Oscillator b;
    Noise noise(5);
    Filter filter;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = TimeOf(i);
        filter.Process(noise.Next(), 3000.0, 0.7);
        const double tone = a.Next(3100.0) + 0.5 * b.Next(4650.0);
        out[i] = (tone + 0.4 * filter.High()) * Envelope(t, 0.0008, 0.005);
    }
    return Finish(std::move(out), 0.5);
}

// Pop: a soft bubble, a sine rising quickly in pitch and gone in a few tens of milliseconds.
std::vector<std::int16_t> Pop()
{
    auto out = Silence(0.1);
    Oscillator tone;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double t = TimeOf(i);
        out[i] = tone.Next(Glide(t, 260.0, 760.0, 0.02)) * Envelope(t, 0.003, 0.022);
    }
    return Finish(std::move(out), 0.5);
}

// Chime: a rising major arpeggio of small bells, each a few inharmonic partials ringing out.
std::vector<std::int16_t> Chime()
{
    auto out = Silence(0.9);
    const double notes[] = {1318.5, 1661.2, 1975.5};
    const double partials[][2] = {{1.0, 0.35}, {2.76, 0.12}, {4.1, 0.05}};
    for (int n = 0; n < 3; ++n)
    {
        const double start = 0.07 * n;
        for (std::size_t i = std::size_t(start * SAMPLE_RATE); i < out.size(); ++i)
        {
            const double t = TimeOf(i) - start;
            for (const auto& [ratio, decay] : partials)
                out[i] += std::sin(2.0 * PI * notes[n] * ratio * t) * Envelope(t, 0.002, decay) / ratio;
        }
    }
    return Finish(std::move(out), 0.6);
}
} // namespace

const std::vector<SoundEffect>& SoundEffects()
{
    static const std::vector<SoundEffect> effects = {
        {"throw", &Throw}, {"hit", &Hit}, {"miss", &Miss}, {"click", &Click}, {"pop", &Pop}, {"chime", &Chime},
    };
    return effects;
}

} // namespace sfx
