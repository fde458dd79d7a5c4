#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace soundgen {

// One sound the game plays, by its resource path ("Sound/compound"), and how it is made: a score
// under the scores folder played on the synthesiser, or a synthesised effect.
struct ClipRow {
    std::string path;
    std::string kind;   // "music", "effect" or "ambience" (a quiet loop under the music)
    std::string score;  // a score's file name without ".json", or empty
    std::string synth;  // a synthesised sound's kind, or empty
    nlohmann::json params = nlohmann::json::object();
    bool loop = false;
    double loudness = -18;  // LUFS
    int channels = 1;
    float quality = 0.2f;  // Vorbis quality
};

// The table of every clip; throws std::runtime_error for a missing file or a malformed row.
std::vector<ClipRow> ReadClipTable(const std::filesystem::path& file);

}  // namespace soundgen
