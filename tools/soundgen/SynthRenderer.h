#pragma once

#include <filesystem>

#include "Pcm.h"
#include "Score.h"

namespace soundgen {

// Plays a score on a General MIDI sound font and records it in stereo.
//  - once: the notes and their ringing out, cut where it falls 50 dB under the peak;
//  - looped: the score's length (to within 1.5 ms, a whole number of the synthesiser's blocks),
//    taken from a second pass so the first bars already carry the tails of the last ones, its
//    first 100 ms faded in from the third pass's, so the end runs into the start exactly as
//    unbroken playing would.
// Throws std::runtime_error when the font cannot be read.
Pcm RenderScore(const Score& score, const std::filesystem::path& soundFont, bool looped, int rate);

}  // namespace soundgen
