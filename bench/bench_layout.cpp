// The layout pass on the real dressing view (booted the way the program boots, 540 x 960) after
// one label changed: the pass as it runs, visiting the marked subtrees only, against the same
// pass over the whole tree, which is what every pass that saw a change did before. Prints the
// ratio.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "GameSession.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace {

struct DressingView {
    std::unique_ptr<bench::GameSession> session;
    engine::Text* label = nullptr;
    bool flip = false;

    DressingView() {
        session = std::make_unique<bench::GameSession>(bench::MakeTempFolder("dresscat-bench"));
        session->Step(100);
        session->Click("ViewCanvas/Views/StartView/StartContent/dressUpBtn");
        session->Step(120);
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

class RatioReporter : public benchmark::ConsoleReporter {
public:
    double marked = 0, whole = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            if (run.run_name.str() == "MarkedSubtrees") marked = run.GetAdjustedCPUTime();
            if (run.run_name.str() == "WholeTree") whole = run.GetAdjustedCPUTime();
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
    if (reporter.marked > 0 && reporter.whole > 0)
        std::printf("layout pass after one label changed: marked subtrees %.1f us, whole tree %.1f us, %.1fx faster\n",
                    reporter.marked, reporter.whole, reporter.whole / reporter.marked);
    // The game ends before the engine's own statics do.
    View().reset();
    benchmark::Shutdown();
    return 0;
}
