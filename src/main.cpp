#include <spdlog/spdlog.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/App.h"
#include "platform/core/SceneManager.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
};

bool ParseInt(std::string_view text, int& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc && ParseInt(argv[i + 1], options.frames)) {
            ++i;
        } else {
            std::fprintf(stderr, "dresscat: unknown or incomplete option '%s'\n", argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (!options.headless) {
        std::fprintf(stderr, "dresscat: the window back end is not built yet; run with --headless --frames N\n");
        return 1;
    }
    engine::App app;
    engine::SceneManager::Register("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");
    const int frames = options.frames < 0 ? 1 : options.frames;
    app.RunFrames(frames, 1.0f / 60.0f);
    return 0;
}
