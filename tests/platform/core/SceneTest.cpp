/*
 * Tests how SceneManager switches between scenes built by registered functions. The fixture
 * registers two small builders, and a load request only takes effect when App steps, so each test
 * requests, checks that nothing has changed if that matters, steps, and looks again. Probe copies
 * a field during Awake, which reveals whether the builder had finished by then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace {

class Probe : public Component {
public:
    static inline int awakes = 0;
    int value = 0;
    void Awake() override {
        ++awakes;
        seenValue = value;
    }
    // Starts at -1, a value the builder never sets, so an Awake that did not run can be told from
    // one that saw the default 0.
    int seenValue = -1;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::awakes = 0;
        SceneManager::Register("One", [] { Node::Create("InOne"); });
        // Sets the field after AddComponent has returned. Awake can see 7 only if waking is held
        // back until the whole builder is done.
        SceneManager::Register("Two", [] {
            auto* p = Node::Create("InTwo")->AddComponent<Probe>();
            p->value = 7;
        });
    }
    App app;
};

TEST_F(SceneTest, LoadSceneReplacesAtTheEndOfTheFrame) {
    SceneManager::LoadScene("One");
    app.Step(0.1f);
    // The reference is taken before the switch, so it can show later that the old scene's node was
    // really destroyed.
    Ref<Node> inOne(SceneManager::Find("InOne"));
    ASSERT_TRUE(inOne);
    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    app.Step(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_FALSE(inOne);
    auto* probe = SceneManager::Find("InTwo")->GetComponent<Probe>();
    EXPECT_EQ(probe->seenValue, 7) << "Awake runs after the builder set the fields";
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndChangesNothing) {
    SceneManager::LoadScene("One");
    app.Step(0.1f);
    SceneManager::LoadScene("Nowhere");
    app.Step(0.1f);
    // The refused request leaves the loaded scene in place and does not unload it first.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
}

TEST_F(SceneTest, AsyncLoadWaitsWhileActivationIsHeld) {
    SceneManager::LoadScene("One");
    app.Step(0.1f);
    auto op = SceneManager::LoadSceneAsync("Two");
    // Must be cleared before the next step, or the scene could activate in that step.
    op->allowSceneActivation = false;
    app.RunFrames(5, 0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    // Progress stops at 0.9 while activation is held, and IsDone stays false until the scene has
    // been switched in.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    op->allowSceneActivation = true;
    app.Step(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_TRUE(op->IsDone());
}

TEST_F(SceneTest, KeptObjectSurvivesSceneChanges) {
    SceneManager::LoadScene("One");
    app.Step(0.1f);
    Node* kept = Node::Create("TotalTime");
    SceneManager::DontDestroyOnLoad(kept);
    Ref<Node> keptRef(kept);
    SceneManager::LoadScene("Two");
    app.Step(0.1f);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(SceneManager::Find("TotalTime"), kept);
    // The kept node no longer belongs to the active scene's roots, yet SceneManager::Find still
    // reaches it.
    EXPECT_EQ(SceneManager::ActiveScene().FindRoot("TotalTime"), nullptr);
}

}  // namespace
