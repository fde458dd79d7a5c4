#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// Interleaved float samples, full scale at 1.
struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
    float Peak() const;
    // The average of the channels.
    Pcm Mono() const;
    void Scale(float gain);
};

}  // namespace soundgen
