/*
 * Generates short mono sounds sample by sample from a kind name and JSON parameters, each with a
 * default. SynthesiseEffect picks the generator, which sizes its buffer from the duration and
 * sample rate, then fills it with an oscillator signal shaped by a volume envelope. The meow and
 * the buzz also pass through resonators, which carry state from one sample to the next, so samples
 * must be computed in order.
 */
#include "EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace soundgen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// A resonant band pass whose centre may move from sample to sample.
class Resonator {
public:
    // Two-pole filter: the bandwidth sets the pole radius r and hz its angle. A narrower band
    // brings r nearer 1 and rings longer, while 1 - r turns the input down to match. Coefficients
    // are worked out anew on each call, so hz can glide while the two past outputs carry over.
    double Step(double x, double hz, double bandwidth, double rate) {
        const double r = std::exp(-std::numbers::pi * bandwidth / rate);
        const double a1 = -2 * r * std::cos(kTau * hz / rate), a2 = r * r;
        const double y = (1 - r) * x - a1 * y1_ - a2 * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double y1_ = 0, y2_ = 0;
};

// Attack and release ramps around a flat middle, in seconds.
double Envelope(double t, double length, double attack, double release) {
    // With attack at 0 this branch is not reached for t >= 0, so nothing is divided by zero.
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0, (length - t) / release);
    return 1;
}

Pcm Pop(const nlohmann::json& p, int rate) {
    const double from = p.value("from", 1400.0), to = p.value("to", 520.0), seconds = p.value("seconds", 0.07);
    Pcm pcm{rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * rate))};
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate, u = t / seconds;
        // Phase is summed step by step because the pitch changes; computing it from t alone would
        // bend the sweep. The square root makes the fall fastest at the start: a quarter of the
        // way through, 1400 to 520 Hz is already at 960.
        phase += kTau * Lerp(from, to, std::sqrt(u)) / rate;
        const double body = std::sin(phase) + 0.25 * std::sin(2 * phase);
        // The decay leaves under 1% at the end, and the short ramps take both edges to zero so
        // they do not click.
        pcm.samples[i] = static_cast<float>(body * std::exp(-5 * u) * Envelope(t, seconds, 0.002, 0.01));
    }
    return pcm;
}

Pcm Meow(const nlohmann::json& p, int rate) {
    const auto pitch = p.value("pitch", std::vector<double>{650, 900, 560});
    const double seconds = p.value("seconds", 0.6);
    // Formant pairs for the three vowels of "mi-a-ow".
    const auto vowels = p.value("vowels", std::vector<std::vector<double>>{{400, 2300}, {850, 1500}, {600, 950}});
    // The code below indexes entries 0 to 2 of both lists.
    if (pitch.size() != 3 || vowels.size() != 3) throw std::runtime_error("meow needs three pitches and vowels");
    Pcm pcm{rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * rate))};
    // One filter per formant, since each needs its own past outputs.
    Resonator first, second;
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate, u = t / seconds;
        // Up to the top a third of the way in, then down; a little vibrato as a cat wavers.
        const double hz = (u < 0.33 ? Lerp(pitch[0], pitch[1], std::sin(u / 0.33 * std::numbers::pi / 2))
                                    : Lerp(pitch[1], pitch[2], (u - 0.33) / 0.67)) *
                          (1 + 0.012 * std::sin(kTau * 6.5 * t));
        // Phase counts cycles here, not radians. Dropping whole cycles leaves sin(kTau * k *
        // phase) unchanged because k is an integer.
        phase += hz / rate;
        phase -= std::floor(phase);
        // A soft buzz: the sum of the first harmonics, falling 1/k, under the Nyquist limit.
        double source = 0;
        // At 48000 Hz the limit is 19200, so a 900 Hz pitch gets 21 harmonics and a 650 Hz one
        // reaches the cap of 24.
        for (int k = 1; k * hz < rate / 2.5 && k <= 24; ++k) source += std::sin(kTau * k * phase) / k;
        // The first 40% glides from vowel 0 to 1, the rest from 1 to 2. At u = 0.7 the blend is
        // 0.5, so the default first formant is 725 Hz.
        const std::size_t from = u < 0.4 ? 0 : 1;
        const double blend = u < 0.4 ? u / 0.4 : (u - 0.4) / 0.6;
        const double f1 = Lerp(vowels[from][0], vowels[from + 1][0], blend);
        const double f2 = Lerp(vowels[from][1], vowels[from + 1][1], blend);
        const double voiced = first.Step(source, f1, 120, rate) + 0.6 * second.Step(source, f2, 180, rate);
        pcm.samples[i] = static_cast<float>(voiced * Envelope(t, seconds, 0.04, 0.18));
    }
    return pcm;
}

Pcm Buzz(const nlohmann::json& p, int rate) {
    const double hz = p.value("hz", 140.0), seconds = p.value("seconds", 0.12);
    const int pulses = p.value("pulses", 2);
    const double gap = seconds * 0.5;
    // A silent gap of half a pulse follows each pulse: by default (0.12 + 0.06) * 2 = 0.36
    // seconds.
    Pcm pcm{rate, 1, std::vector<float>(static_cast<std::size_t>((seconds + gap) * pulses * rate))};
    Resonator soften;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double inPulse = std::fmod(t, seconds + gap);
        // The signs of two sines give square waves. At 140 and 144.2 Hz they drift against each
        // other about four times a second, which roughens the tone.
        const double square = (std::sin(kTau * hz * t) > 0 ? 1 : -1) + (std::sin(kTau * hz * 1.03 * t) > 0 ? 0.6 : -0.6);
        const double gate = inPulse < seconds ? Envelope(inPulse, seconds, 0.004, 0.03) : 0;
        // The gate comes after the filter, so the filter runs on through the gaps while its
        // ringing stays out of them.
        pcm.samples[i] = static_cast<float>(soften.Step(square, 600, 900, rate) * gate);
    }
    return pcm;
}

}  // namespace

Pcm SynthesiseEffect(const std::string& kind, const nlohmann::json& params, int rate) {
    if (kind == "pop") return Pop(params, rate);
    if (kind == "meow") return Meow(params, rate);
    if (kind == "buzz") return Buzz(params, rate);
    throw std::runtime_error("unknown synthesised sound \"" + kind + "\"");
}

}  // namespace soundgen
