// Makes every sound clip the clip table lists, as Ogg Vorbis files under one output folder.
// Usage: soundgen --table FILE --scores DIR --soundfont FILE --out DIR

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ClipTable.h"
#include "EffectSynth.h"
#include "Loudness.h"
#include "OggWriter.h"
#include "Score.h"
#include "SynthRenderer.h"

namespace {

using namespace soundgen;
namespace fs = std::filesystem;

constexpr int kRate = 44100;
// Room left under full scale for the encoder's ripple.
constexpr float kPeakCeiling = 0.84f;

struct Options {
    fs::path table, scores, soundFont, out;
};

// Flags and values come in pairs, in any order, and each value goes straight into the option its
// flag points at. A path still empty afterwards counts as missing.
bool Parse(int argc, char** argv, Options& options) {
    std::map<std::string, fs::path*> flags{
        {"--table", &options.table}, {"--scores", &options.scores}, {"--soundfont", &options.soundFont}, {"--out", &options.out}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const auto it = flags.find(argv[i]);
        if (it == flags.end()) return false;
        *it->second = argv[i + 1];
    }
    for (const auto& [flag, value] : flags)
        if (value->empty()) return false;
    return true;
}

Score ReadScore(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        // Malformed JSON and mistakes in the score both leave here with the file's name in front,
        // ahead of any track name ParseScore added.
        return ParseScore(nlohmann::json::parse(in));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.filename().string() + ": " + error.what());
    }
}

// A clip without a score name is a synthesised effect. Mixing to mono comes before Normalise
// because averaging the channels changes the level. The line returned describes the samples handed
// to the encoder, not the encoded file.
std::string Make(const ClipRow& clip, const Options& options) {
    Pcm pcm = clip.score.empty()
                  ? SynthesiseEffect(clip.synth, clip.params, kRate)
                  : RenderScore(ReadScore(options.scores / (clip.score + ".json")), options.soundFont, clip.loop, kRate);
    if (clip.channels == 1) pcm = pcm.Mono();
    Normalise(pcm, clip.loudness, kPeakCeiling);
    WriteOgg(pcm, options.out / (clip.path + ".ogg"), clip.quality);
    char line[160];
    std::snprintf(line, sizeof line, "%-20s %6.2f s %6.1f LUFS peak %.2f", clip.path.c_str(), pcm.Seconds(),
                  MeasureLoudness(pcm), pcm.Peak());
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: soundgen --table FILE --scores DIR --soundfont FILE --out DIR\n";
        return 2;
    }
    try {
        const auto clips = ReadClipTable(options.table);
        // Each clip on the next free core, in table order (the long tunes lead the table).
        std::vector<std::string> lines(clips.size()), errors(clips.size());
        std::vector<std::thread> workers;
        // hardware_concurrency may return 0 when the count is unknown, and at least one worker has
        // to run.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // Hands each index to exactly one worker. Workers therefore write to different slots of
        // lines and errors, and need no lock.
        std::atomic<std::size_t> next{0};
        for (unsigned w = 0; w < std::min<std::size_t>(cores, 4); ++w)
            workers.emplace_back([&] {
                // An exception leaving a thread would end the whole program, so it is kept as text
                // for its clip and the worker takes the next one.
                for (std::size_t i; (i = next++) < clips.size();) try {
                        lines[i] = Make(clips[i], options);
                    } catch (const std::exception& error) {
                        errors[i] = clips[i].path + ": " + error.what();
                    }
            });
        // The results are read only after the join, then printed in table order, whichever clip
        // finished first.
        for (auto& worker : workers) worker.join();
        bool failed = false;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (!errors[i].empty()) {
                std::cerr << "soundgen: " << errors[i] << '\n';
                failed = true;
            } else {
                std::cout << lines[i] << '\n';
            }
        }
        // One failed clip makes the exit code 1 although the others were written; 2 is kept for
        // bad arguments.
        return failed ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
}
