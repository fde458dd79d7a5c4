#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Describes a sound clip by resource path, decoded without the audio device, so a script can
// check that it exists and sounds.
class SoundProbe {
public:
    // {"found": false} for a missing clip; otherwise its seconds, rate, channels, peak and RMS
    // (full scale 1), and with `wavFile` its decoded samples written there as 16-bit WAV. Throws
    // a RequestError for a clip that cannot be decoded or a file that cannot be written.
    static nlohmann::json Describe(const std::string& path, const std::optional<std::string>& wavFile);
};

}  // namespace engine
