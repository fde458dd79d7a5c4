#pragma once

#include "Pcm.h"

namespace soundgen {

// Loudness in LUFS the broadcast way: K-weighted, in 400 ms blocks, gated at -70 LUFS and 10 LU
// under the mean. A clip shorter than a block is one block. -inf for silence.
double MeasureLoudness(const Pcm& pcm);

// Brings a clip to `targetLufs`, but never lets its peak pass `peakCeiling`. Returns the gain.
float Normalise(Pcm& pcm, double targetLufs, float peakCeiling);

}  // namespace soundgen
