// Frames of the real dressing and room views (built by the game's own builders, booted the way
// the program boots) on the headless renderer at 540 x 960: our whole frame (update, layout,
// drawing) against a bare SDL2 replay of the same renderer calls from textures already at their
// on-screen size, measured in the same run. Prints the ratios; the aim is at most 1.3.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "TimesReporter.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"

namespace {

using engine::PaintCommand;

// A view opened from the start view, its frame recorded once for the bare replay.
struct View {
    std::unique_ptr<bench::GameSession> session;
    std::vector<PaintCommand> commands;
    std::vector<SDL_Texture*> madeTextures;
    int scaledDraws = 0;
    int draws = 0;

    explicit View(const char* button) {
        session = std::make_unique<bench::GameSession>(bench::MakeTempFolder("dresscat-bench"));
        session->OpenFromStartView(button);
        Record();
        PrescaleForReplay();
    }

    void Record() {
        engine::RenderBackend* backend = engine::RenderBackend::Current();
        SDL_SetRenderTarget(backend->Renderer(), nullptr);
        engine::Painter painter(backend->Renderer(), backend->Epoch(), backend->Width(), backend->Height());
        painter.SetExactPictures(true);
        painter.RecordInto(&commands);
        engine::RenderSystem::DrawFrame(painter);
    }

    // Every copy that stretches gets a texture made at its target size, so the replay only
    // copies pixels one to one: the cheapest the renderer can draw this frame.
    void PrescaleForReplay() {
        SDL_Renderer* renderer = engine::RenderBackend::Current()->Renderer();
        for (PaintCommand& c : commands) {
            if (c.kind != PaintCommand::Kind::Copy) continue;
            ++draws;
            const int w = static_cast<int>(std::lround(c.width));
            const int h = static_cast<int>(std::lround(c.height));
            if (w == c.sourceWidth && h == c.sourceHeight) continue;
            ++scaledDraws;
            SDL_Texture* sized = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            SDL_SetRenderTarget(renderer, sized);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            const SDL_Rect src{c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight};
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, c.texture, &src, nullptr);
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_SetTextureBlendMode(sized, SDL_BLENDMODE_BLEND);
            madeTextures.push_back(sized);
            c.texture = sized;
            c.sourceX = c.sourceY = 0;
            c.sourceWidth = w;
            c.sourceHeight = h;
        }
    }

    void Replay() const {
        SDL_Renderer* renderer = engine::RenderBackend::Current()->Renderer();
        const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255)); };
        for (const PaintCommand& c : commands) {
            switch (c.kind) {
                case PaintCommand::Kind::Clear:
                    SDL_SetRenderDrawColor(renderer, byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a));
                    SDL_RenderClear(renderer);
                    break;
                case PaintCommand::Kind::Fill: {
                    const SDL_FRect r{c.x, c.y, c.width, c.height};
                    SDL_SetRenderDrawColor(renderer, byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a));
                    SDL_RenderFillRectF(renderer, &r);
                    break;
                }
                case PaintCommand::Kind::Clip: {
                    const SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                                     static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
                    SDL_RenderSetClipRect(renderer, r.w > 0 && r.h > 0 ? &r : nullptr);
                    break;
                }
                case PaintCommand::Kind::Copy: {
                    const SDL_Rect src{c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight};
                    const SDL_FRect dst{c.x, c.y, c.width, c.height};
                    SDL_SetTextureColorMod(c.texture, byte(c.color.r), byte(c.color.g), byte(c.color.b));
                    SDL_SetTextureAlphaMod(c.texture, byte(c.color.a));
                    if (c.angle == 0 && !c.mirrored) SDL_RenderCopyF(renderer, c.texture, &src, &dst);
                    else SDL_RenderCopyExF(renderer, c.texture, &src, &dst, c.angle, nullptr, c.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
                    break;
                }
            }
        }
        SDL_RenderFlush(renderer);
    }
};

// One booted game, its views opened one after another (the engine holds one app at a time).
std::unique_ptr<View>& OpenView() {
    static std::unique_ptr<View> view;
    return view;
}

View& ViewFor(const char* button) {
    std::unique_ptr<View>& view = OpenView();
    static std::string opened;
    if (!view || opened != button) {
        view.reset();
        view = std::make_unique<View>(button);
        opened = button;
    }
    return *view;
}

void OurFrame(benchmark::State& state, const char* button) {
    View& view = ViewFor(button);
    for (auto _ : state) {
        view.session->Step();
        engine::RenderSystem::DrawScreen();
    }
    state.counters["draws"] = view.draws;
    state.counters["stretched"] = view.scaledDraws;
}

void BareReplay(benchmark::State& state, const char* button) {
    View& view = ViewFor(button);
    for (auto _ : state) view.Replay();
}

BENCHMARK_CAPTURE(OurFrame, DressView, "dressUpBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareReplay, DressView, "dressUpBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurFrame, RoomView, "roomButton")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareReplay, RoomView, "roomButton")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::TimesReporter reporter;
    bench::RunHeadless(argc, argv, reporter);
    for (const char* view : {"DressView", "RoomView"}) {
        const double ours = reporter.times[std::string("OurFrame/") + view];
        const double bare = reporter.times[std::string("BareReplay/") + view];
        if (ours > 0 && bare > 0)
            std::printf("%s frame: ours %.2f ms, bare replay %.2f ms, ratio %.2fx (aim <= 1.30x)\n", view, ours, bare,
                        ours / bare);
    }
    // The game ends before the engine's own statics do.
    OpenView().reset();
    benchmark::Shutdown();
    return 0;
}
