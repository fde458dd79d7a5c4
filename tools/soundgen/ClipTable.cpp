/*
 * Reads the JSON list of clips into rows, filling in defaults for whatever a row leaves out and
 * stopping with an exception at the first bad one.
 */
#include "ClipTable.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace soundgen {

std::vector<ClipRow> ReadClipTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const auto table = nlohmann::json::parse(in);
    std::vector<ClipRow> clips;
    std::set<std::string> seen;
    for (const auto& row : table.at("clips")) {
        ClipRow clip;
        // The path is the one required field, and is read first so that later errors can name the
        // clip.
        clip.path = row.at("path").get<std::string>();
        clip.kind = row.value("kind", "effect");
        clip.score = row.value("score", "");
        clip.synth = row.value("synth", "");
        clip.params = row.value("params", nlohmann::json::object());
        clip.loop = row.value("loop", false);
        clip.loudness = row.value("loudness", -18.0);
        clip.channels = row.value("channels", 1);
        clip.quality = row.value("quality", 0.2f);
        // Equal emptiness means both are given or neither is.
        if (clip.score.empty() == clip.synth.empty())
            throw std::runtime_error(clip.path + ": give either a score or a synth");
        // insert reports false when the path is already in the set.
        if (!seen.insert(clip.path).second) throw std::runtime_error(clip.path + " is listed twice");
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace soundgen
