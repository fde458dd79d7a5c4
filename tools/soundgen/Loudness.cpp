/*
 * Measures how loud a clip sounds and scales it to a target. MeasureLoudness filters each channel,
 * sums the squared results per frame, averages them over overlapping blocks and then takes a mean
 * of the blocks that pass two gates. Normalise turns the distance from the target into a gain,
 * limited by the clip's peak, and changes the samples in place.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace soundgen {
namespace {

// Second-order filter step with two delay values. The coefficients are already divided by a0,
// which is why it has no field.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages: a head-like high shelf and a gentle high pass, designed for any
// rate so that at 48 kHz they give the published coefficients.
std::pair<Biquad, Biquad> KWeighting(double rate) {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highPass};
}

double ToLufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

}  // namespace

double MeasureLoudness(const Pcm& pcm) {
    const std::size_t frames = pcm.Frames();
    const auto channels = static_cast<std::size_t>(pcm.channels);
    if (frames == 0) return -std::numeric_limits<double>::infinity();
    // Squared K-weighted signal summed over the channels, per frame.
    std::vector<double> power(frames, 0.0);
    for (std::size_t ch = 0; ch < channels; ++ch) {
        // New filters for each channel, so one channel's history does not leak into the next.
        auto [shelf, highPass] = KWeighting(pcm.rate);
        for (std::size_t f = 0; f < frames; ++f) {
            const double y = highPass.Step(shelf.Step(pcm.samples[f * channels + ch]));
            power[f] += y * y;
        }
    }
    const auto block = std::min(frames, static_cast<std::size_t>(0.4 * pcm.rate));
    // Blocks overlap by three quarters: at 48000 Hz, 19200 frames with a hop of 4800. The minimum
    // of 1 keeps the loop moving when a clip has under four frames.
    const auto hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    double running = 0;
    for (std::size_t f = 0; f < block; ++f) running += power[f];
    for (std::size_t start = 0;; start += hop) {
        blocks.push_back(running / static_cast<double>(block));
        // Stops when the next block would run past the end, so a tail shorter than a hop is not
        // counted.
        if (start + hop + block > frames) break;
        // Slides the sum along by adding frames that enter and subtracting those that leave,
        // instead of summing each block again.
        for (std::size_t f = start; f < start + hop; ++f) running += power[f + block] - power[f];
    }
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (b > 0 && ToLufs(b) > gate) sum += b, ++count;
        return count == 0 ? 0.0 : sum / count;
    };
    const double absolute = gatedMean(-70);
    // gatedMean returns 0 when no block passes, which would have no finite logarithm.
    if (absolute <= 0) return -std::numeric_limits<double>::infinity();
    const double relative = gatedMean(ToLufs(absolute) - 10);
    return ToLufs(relative > 0 ? relative : absolute);
}

float Normalise(Pcm& pcm, double targetLufs, float peakCeiling) {
    const double loudness = MeasureLoudness(pcm);
    const float peak = pcm.Peak();
    if (!std::isfinite(loudness) || peak <= 0) return 1;
    // From -24 to -18 LUFS asks for a gain of about 2, but a peak of 0.7 under a ceiling of 0.9
    // allows only 1.29.
    const float gain = std::min(static_cast<float>(std::pow(10.0, (targetLufs - loudness) / 20)), peakCeiling / peak);
    pcm.Scale(gain);
    return gain;
}

}  // namespace soundgen
