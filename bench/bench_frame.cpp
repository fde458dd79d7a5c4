// One frame of 500 sprites, 200 UI images and 50 texts on the headless renderer: our whole frame
// (update, layout, queue, draw) against a plain SDL2 loop drawing the same textures at the same
// places, measured in the same run. Prints the ratio; the aim is at most 1.3.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Graphics.h"
#include "platform/world/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 500;
constexpr int kImages = 200;
constexpr int kTexts = 50;

std::shared_ptr<Sprite> Solid(int size, Color color) {
    auto texture = Texture::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texture->SetPixel(x, y, {color.r, color.g, color.b, (x + y) % 7 == 0 ? 0.5f : 1.0f});
    texture->Apply();
    return Sprite::Create(texture);
}

// What the plain loop draws: a texture, where it lands on the 540 x 960 target and its tint.
struct PlainDraw {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect target;
    Uint8 tint = 255;
};

struct Fixture {
    App app;
    std::vector<PlainDraw> plain;

    Fixture() {
        GraphicsOptions options;
        options.audio = false;
        Graphics::Install(app, options);
        Node* cameraNode = Node::Create("Camera");
        cameraNode->SetLocalPosition({0, 0, -10});
        cameraNode->AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 pixels per unit

        std::vector<std::shared_ptr<Sprite>> art;
        for (int i = 0; i < 10; ++i) art.push_back(Solid(64, Color::Hex(0x402010u * static_cast<unsigned>(i + 1))));
        for (int i = 0; i < kSprites; ++i) {
            Node* node = Node::Create("Sprite");
            node->SetLocalPosition({static_cast<float>(i % 25) * 0.2f - 2.4f, static_cast<float>(i / 25) * 0.4f - 4.0f, 0});
            auto* renderer = node->AddComponent<SpriteRenderer>();
            renderer->sprite = art[static_cast<std::size_t>(i % 10)];
            renderer->sortingOrder = i % 3;
        }

        Node* canvasNode = Node::Create("Canvas");
        canvasNode->AddComponent<Canvas>()->sortingOrder = 10;
        canvasNode->AddComponent<CanvasScaler>();
        for (int i = 0; i < kImages; ++i) {
            auto* rt = RectTransform::CreateNode("Image", canvasNode);
            rt->SetSizeDelta({96, 96});
            rt->SetAnchoredPosition({static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 90 - 900});
            rt->GetNode()->AddComponent<Image>()->sprite = art[static_cast<std::size_t>(i % 10)];
        }
        for (int i = 0; i < kTexts; ++i) {
            auto* rt = RectTransform::CreateNode("Text", canvasNode);
            rt->SetSizeDelta({300, 60});
            rt->SetAnchoredPosition({static_cast<float>(i % 3) * 340 - 340, static_cast<float>(i / 3) * 110 - 880});
            auto* text = rt->GetNode()->AddComponent<Text>();
            text->fontSize = 36;
            text->SetText("Label number " + std::to_string(i));
        }
        app.Step(1.0f / 60);
        BuildPlainLoop(art);
    }

    // The same pictures at the same screen rectangles, for the plain loop.
    void BuildPlainLoop(const std::vector<std::shared_ptr<Sprite>>& art) {
        RenderBackend* backend = RenderBackend::Current();
        const auto upload = [&](Texture& t) { return t.Upload(backend->Renderer(), backend->Epoch()); };
        for (int i = 0; i < kSprites; ++i) {
            const float x = (static_cast<float>(i % 25) * 0.2f - 2.4f) * 100 + 270;
            const float y = 480 - (static_cast<float>(i / 25) * 0.4f - 4.0f) * 100;
            plain.push_back({upload(*art[static_cast<std::size_t>(i % 10)]->GetTexture()), {0, 0, 64, 64}, {x - 32, y - 32, 64, 64}});
        }
        for (int i = 0; i < kImages; ++i) {
            const float x = (static_cast<float>(i % 10) * 100 - 450) * 0.5f + 270;
            const float y = 480 - (static_cast<float>(i / 10) * 90 - 900) * 0.5f;
            plain.push_back({upload(*art[static_cast<std::size_t>(i % 10)]->GetTexture()), {0, 0, 64, 64}, {x - 24, y - 24, 48, 48}});
        }
        auto font = Font::Default();
        for (int i = 0; i < kTexts; ++i) {
            auto label = TextRasterizer::Render(*font, 18, "Label number " + std::to_string(i), 150, HorizontalAlign::Left);
            const float x = (static_cast<float>(i % 3) * 340 - 340) * 0.5f + 270 - 75;
            const float y = 480 - (static_cast<float>(i / 3) * 110 - 880) * 0.5f - 15;
            plain.push_back({upload(*label), {0, 0, label->Width(), label->Height()},
                             {x, y, static_cast<float>(label->Width()), static_cast<float>(label->Height())}, 50});
        }
    }
};

Fixture& World() {
    static Fixture fixture;
    return fixture;
}

void BM_OurFrame(benchmark::State& state) {
    Fixture& f = World();
    for (auto _ : state) f.app.Step(1.0f / 60);
}
BENCHMARK(BM_OurFrame)->Unit(benchmark::kMillisecond);

void BM_PlainSdlFrame(benchmark::State& state) {
    Fixture& f = World();
    SDL_Renderer* renderer = RenderBackend::Current()->Renderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0x31, 0x4D, 0x79, 255);
        SDL_RenderClear(renderer);
        for (const PlainDraw& d : f.plain) {
            SDL_SetTextureColorMod(d.texture, d.tint, d.tint, d.tint);
            SDL_SetTextureAlphaMod(d.texture, 255);
            SDL_RenderCopyF(renderer, d.texture, &d.source, &d.target);
        }
        SDL_RenderFlush(renderer);
    }
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMillisecond);

// Prints the usual table and remembers each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    double ours = 0, plain = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            if (name.starts_with("BM_OurFrame")) ours = run.GetAdjustedRealTime();
            if (name.starts_with("BM_PlainSdlFrame")) plain = run.GetAdjustedRealTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.ours > 0 && reporter.plain > 0)
        std::printf("frame ratio (ours / plain SDL2): %.2fx, aim <= 1.30x\n", reporter.ours / reporter.plain);
    benchmark::Shutdown();
    return 0;
}
