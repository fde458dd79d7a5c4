/*
 * Measures, mixes down and scales interleaved samples in memory.
 */
#include "Pcm.h"

#include <cmath>

namespace soundgen {

float Pcm::Peak() const {
    float peak = 0;
    // Troughs count like crests; without samples the peak stays 0.
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

Pcm Pcm::Mono() const {
    if (channels == 1) return *this;
    Pcm mono{rate, 1, std::vector<float>(Frames())};
    for (std::size_t f = 0; f < mono.samples.size(); ++f) {
        float sum = 0;
        // Frame f starts at f * channels: in stereo, frame 3 averages samples 6 and 7.
        for (int c = 0; c < channels; ++c) sum += samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        mono.samples[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

void Pcm::Scale(float gain) {
    for (float& s : samples) s *= gain;
}

}  // namespace soundgen
