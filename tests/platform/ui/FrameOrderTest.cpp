/*
 * Records what runs during a single frame in one journal and compares it with the expected order
 * of phases. A first step lets the scene settle unrecorded; then work for the different phases is
 * queued, the probe is armed and one more step runs it all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;

namespace {

// Shared by the components, routines and lambdas below, hence cleared when the test starts.
std::vector<std::string> journal;

// Writes into the journal from every per-frame hook it has, once armed.
class Probe : public Component, public IPointerDownHandler {
public:
    bool armed = false;
    // Not gated by armed, since it runs only for the press that the test injects.
    void OnPointerDown(PointerEventData&) override { journal.push_back("input"); }
    void Update() override {
        if (armed) journal.push_back("update");
    }
    void LateUpdate() override {
        if (armed) journal.push_back("late update");
    }
};

class Doomed : public Component {
public:
    void OnDestroy() override { journal.push_back("destroy"); }
};

Routine NextFrameThenJournal() {
    co_await NextFrame{};
    journal.push_back("routine");
}

Routine EndOfFrameThenJournal() {
    co_await EndOfFrame{};
    journal.push_back("end of frame");
}

// The fixed order of one frame: a change of it breaks callbacks that rely on what ran before.
TEST(FrameOrder, OneFrameRunsEveryPhaseInItsPlace) {
    journal.clear();
    engine::testing::UiTestScene scene;
    ASSERT_TRUE(scene.Installed());
    App& app = scene.GetApp();
    Tweens::Install(app);
    app.AddPhaseHandler(App::Phase::Render, [] {
        // While the journal is empty nothing is written, which keeps the settling step out of the
        // record.
        if (!journal.empty()) journal.push_back("draw");
    });
    SceneManager::Register("Next", [] { journal.push_back("scene change"); });

    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    // Covers the whole screen, so the press at its centre lands on the probe.
    Image* target = engine::testing::UiTestScene::CreateImage("Target", canvas->GetNode(), {1080, 1920});
    auto* probe = target->GetNode()->AddComponent<Probe>();
    auto* doomed = Node::Create("Doomed")->AddComponent<Doomed>();
    scene.Step();

    probe->StartCoroutine(NextFrameThenJournal());
    probe->Invoke(0.001f, [] { journal.push_back("invoke"); });
    float value = 0;
    Tweens::To<float>(probe, [&value] { return value; }, [&value](float v) {
        value = v;
        journal.push_back("tween");
    }, 1.0f, 10.0f);
    probe->StartCoroutine(EndOfFrameThenJournal());
    // Destroy and LoadScene are requested before the frame but take effect at its end, in that
    // order. The order of the calls here differs from the expected journal, so the result comes
    // from the phases and not from who asked first.
    Object::Destroy(doomed->GetNode());
    SceneManager::LoadScene("Next");
    probe->armed = true;
    Input::InjectPointerDown({270, 480});
    scene.Step();

    EXPECT_EQ(journal, (std::vector<std::string>{"input", "update", "routine", "invoke", "tween", "late update", "draw",
                                                 "end of frame", "destroy", "scene change"}));
}

}  // namespace
