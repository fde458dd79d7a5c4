// Frame update of 10,000 running move tweens against a plain loop that lerps the same 10,000
// node positions. Both run in every iteration; "vs_plain_loop" is tween time / plain time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace {

using engine::Vec3;
using Clock = std::chrono::steady_clock;

constexpr int kCount = 10'000;
constexpr float kFrame = 1.0f / 60;
// At 1/60 s per update, the end would come only after some 60 million iterations.
constexpr float kDuration = 1e6f;  // long enough that no tween ends during the run

// Lays the nodes out in rows of 100, with integer division giving the row: i = 1234 starts at (34,
// 12, 0) and ends at (534, -288, 0).
Vec3 StartOf(int i) { return {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}; }
Vec3 EndOf(int i) { return StartOf(i) + Vec3{500, -300, 0}; }

void BM_TweenUpdateVsPlainLerp(benchmark::State& state) {
    engine::App app;
    engine::Tweens::Install(app);
    engine::Node* root = engine::Node::Create("Root");
    std::vector<engine::Node*> nodes;
    nodes.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        engine::Node* node = engine::Node::Create("Item", root);
        node->SetLocalPosition(StartOf(i));
        // Linear easing keeps the motion the same as the plain loop's lerp, so the ratio doesn't
        // include the cost of an easing curve.
        engine::Tweens::LocalMove(node, EndOf(i), kDuration).SetEase(engine::Ease::Linear);
        nodes.push_back(node);
    }

    float plainElapsed = 0;
    Clock::duration tweenTime{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        const auto tweenStart = Clock::now();
        // Called directly instead of stepping the app, so nothing else of a frame is counted.
        engine::Tweens::Update(kFrame, kFrame);
        tweenTime += Clock::now() - tweenStart;

        // Keeps the plain loop out of the library's reported time, which then covers the tween
        // update. The counters below use the two clocks kept here instead.
        state.PauseTiming();
        const auto plainStart = Clock::now();
        plainElapsed += kFrame;
        const float t = plainElapsed / kDuration;
        for (int i = 0; i < kCount; ++i) nodes[i]->SetLocalPosition(Vec3::Lerp(StartOf(i), EndOf(i), t));
        // Makes the compiler treat the written positions as observed, so it can't drop the stores.
        benchmark::ClobberMemory();
        plainTime += Clock::now() - plainStart;
        state.ResumeTiming();
    }

    // Read after the loop, when the count is final. Dividing by iterations * kCount gives the cost
    // of one node in one frame: 100 iterations share the time among 1,000,000 moves.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["tween_ns_each"] =
        std::chrono::duration<double, std::nano>(tweenTime).count() / (iterations * kCount);
    state.counters["plain_ns_each"] =
        std::chrono::duration<double, std::nano>(plainTime).count() / (iterations * kCount);
    state.counters["vs_plain_loop"] = plainTime.count() > 0
                                          ? static_cast<double>(tweenTime.count()) / static_cast<double>(plainTime.count())
                                          : 0.0;
}
BENCHMARK(BM_TweenUpdateVsPlainLerp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
