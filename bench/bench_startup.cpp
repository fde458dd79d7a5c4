// Start-up of the real game to a usable start view (the loading sequence run to its end and
// the view drawn once), headless at 540 x 960, in CPU seconds: a first launch with an empty
// picture cache and a second launch reading the cache the first one filled, each a fresh app
// on a fresh data folder with no picture kept in memory. The yardstick, measured in the same
// run: SDL2_image decoding, at their own size, every picture the launch asks for.

#include <SDL.h>
#include <SDL_image.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "GameSession.h"
#include "platform/render/PictureDiskCache.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace {

constexpr int kRuns = 5;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One launch: the loading sequence ends about 90 frames in.
double Launch() {
    engine::Sprite::ClearCache();
    engine::TextureCache::Clear();
    const auto folder = bench::MakeTempFolder("dresscat-start");
    const double start = CpuSeconds();
    {
        bench::GameSession session(folder);
        session.Step(100);
        engine::RenderSystem::DrawScreen();
    }
    const double spent = CpuSeconds() - start;
    std::filesystem::remove_all(folder);
    return spent;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto cache = bench::MakeTempFolder("dresscat-picture-cache");
    std::vector<double> first, second, decode;
    std::vector<std::filesystem::path> asked;
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove_all(cache);
        engine::PictureDiskCache::SetFolder(cache);
        first.push_back(Launch());
        asked = engine::TextureCache::OpenedFiles();
        second.push_back(Launch());
        const double start = CpuSeconds();
        for (const auto& file : asked) SDL_FreeSurface(IMG_Load(file.c_str()));
        decode.push_back(CpuSeconds() - start);
    }
    engine::PictureDiskCache::SetFolder({});
    std::filesystem::remove_all(cache);
    std::printf("start-up to a usable start view, median of %d (CPU seconds)\n", kRuns);
    std::printf("  first launch, empty picture cache:  %.3f s\n", Median(first));
    std::printf("  second launch, cache filled:        %.3f s\n", Median(second));
    std::printf("  SDL2_image decoding the %zu pictures asked for: %.3f s\n", asked.size(), Median(decode));
    std::printf("  ratio first / decode %.2f, second / decode %.2f\n", Median(first) / Median(decode),
                Median(second) / Median(decode));
    return 0;
}
