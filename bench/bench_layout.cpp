// The layout pass on the real dressing view (booted the way the program boots, 540 x 960) after
// one label changed: the pass as it runs, visiting the marked subtrees only, against the same
// pass over the whole tree, which is what every pass that saw a change did before. Prints the
// ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "GameSession.h"
#include "TimesReporter.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace {

struct DressingView {
    std::unique_ptr<bench::GameSession> session;
    engine::Text* label = nullptr;
    bool flip = false;

    DressingView() {
        session = std::make_unique<bench::GameSession>(bench::MakeTempFolder("dresscat-bench"));
        session->OpenFromStartView("dressUpBtn");
        if (engine::Node* view = engine::SceneManager::Find("ViewCanvas/Views/DressView"))
            label = view->GetComponentInChildren<engine::Text>();
    }

    // What a coin count or a tab label does between two frames.
    void ChangeTheLabel() {
        flip = !flip;
        label->SetText(flip ? "12345" : "67890");
    }
};

std::unique_ptr<DressingView>& View() {
    static std::unique_ptr<DressingView> view;
    if (!view) view = std::make_unique<DressingView>();
    return view;
}

void MarkedSubtrees(benchmark::State& state) {
    DressingView& view = *View();
    if (view.label == nullptr) return state.SkipWithError("the dressing view has no label");
    for (auto _ : state) {
        view.ChangeTheLabel();
        engine::LayoutRebuilder::RebuildAll();
    }
}

void WholeTree(benchmark::State& state) {
    DressingView& view = *View();
    if (view.label == nullptr) return state.SkipWithError("the dressing view has no label");
    for (auto _ : state) {
        view.ChangeTheLabel();
        engine::LayoutRebuilder::MarkDirty();
        engine::LayoutRebuilder::RebuildAll();
    }
}

BENCHMARK(MarkedSubtrees)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeTree)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::TimesReporter reporter;
    bench::RunHeadless(argc, argv, reporter);
    const double marked = reporter.times["MarkedSubtrees"];
    const double whole = reporter.times["WholeTree"];
    if (marked > 0 && whole > 0)
        std::printf("layout pass after one label changed: marked subtrees %.1f us, whole tree %.1f us, %.1fx faster\n",
                    marked, whole, whole / marked);
    // The game ends before the engine's own statics do.
    View().reset();
    benchmark::Shutdown();
    return 0;
}
