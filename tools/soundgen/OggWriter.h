#pragma once

#include <filesystem>

#include "Pcm.h"

namespace soundgen {

// Encodes as Ogg Vorbis at a quality from -0.1 (smallest) to 1; written beside the target and
// renamed into place, so a stopped build never leaves half a file. Throws std::runtime_error.
void WriteOgg(const Pcm& pcm, const std::filesystem::path& file, float quality);

}  // namespace soundgen
