/*
 * Pins down the order and timing of component hooks. Recorder appends a tagged entry to one global
 * journal from each hook, and the tests step App by hand, then compare the whole journal, so an
 * extra, absent or misplaced call fails. Some tests clear the journal midway to look at later
 * frames only. The destruction tests also hold Ref objects, which show when a node or component
 * stops being reachable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace {

// Shared by all Recorders, so entries from different components interleave in true call order.
// SetUp clears it, because it outlives a single test.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { journal.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
    void Start() override { journal.push_back(tag_ + ".Start"); }
    void Update() override {
        journal.push_back(tag_ + ".Update");
        // Runs after the ".Update" entry is written, so whatever the callback triggers is
        // journalled between this component's Update and the LateUpdate entries. An empty function
        // is skipped.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { journal.push_back(tag_ + (paused ? ".Pause" : ".Resume")); }
    std::function<void()> onUpdate;

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    App app;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    Node* node = Node::Create("A");
    node->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent on an active node, before any frame is stepped.
    // Start is left for the first Step.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    app.Step(0.1f);
    app.Step(0.1f);
    // Deactivating first produces the OnDisable entry straight away. The deferred destroy then
    // adds only OnDestroy, so OnDisable is not repeated for a component that is already inactive.
    node->SetActive(false);
    Object::Destroy(node);
    app.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                 "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    Node* node = Node::Create("A");
    auto* a = node->AddComponent<Recorder>("a");
    app.Step(0.1f);
    a->onUpdate = [node, a] {
        // The new component wakes inside this call, hence b.Awake and b.OnEnable between a.Update
        // and a.LateUpdate. It joins neither the Update nor the LateUpdate of the current frame;
        // b.Start opens the next frame, ahead even of a.Update.
        node->AddComponent<Recorder>("b");
        a->onUpdate = nullptr;
    };
    // Drops the entries of a's own start-up, so the expected list begins with the frame in which b
    // is added.
    journal.clear();
    app.Step(0.1f);
    app.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "b.Start",
                                                 "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentSkipsUpdate) {
    Node* parent = Node::Create("P");
    // The parent is switched off before the child exists, so the child is inactive in the
    // hierarchy from birth and its component gets no Awake until the parent is activated.
    parent->SetActive(false);
    Node* child = Node::Create("C", parent);
    auto* c = child->AddComponent<Recorder>("c");
    app.Step(0.1f);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Disabled before any frame has run while active, so Start is still owed. It stays pending
    // through the disabled frame and comes after the second OnEnable; Awake is not repeated.
    c->SetEnabled(false);
    journal.clear();
    app.Step(0.1f);
    EXPECT_TRUE(journal.empty());
    c->SetEnabled(true);
    app.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationScopeDefersAwakeUntilTheBuilderIsDone) {
    Recorder* r = nullptr;
    {
        // While the scope is open, AddComponent returns a component whose Awake has not run yet.
        // Closing the block releases it, which is why "fields set" comes first in the journal.
        ActivationScope scope;
        Node* node = Node::Create("Built");
        r = node->AddComponent<Recorder>("r");
        journal.push_back("fields set");
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"fields set", "r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, PauseNotificationReachesActiveComponents) {
    Node::Create("A")->AddComponent<Recorder>("a");
    Node* off = Node::Create("B");
    off->AddComponent<Recorder>("b");
    off->SetActive(false);
    // Removes the start-up entries of both components and b's OnDisable, leaving only what the two
    // notifications cause.
    journal.clear();
    app.NotifyPause(true);
    app.NotifyPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTakesTheSubtree) {
    Node* root = Node::Create("Root");
    Node* child = Node::Create("Child", root);
    auto* component = child->AddComponent<Recorder>("c");
    Ref<Node> rootRef(root), childRef(child);
    Ref<Recorder> componentRef(component);

    Object::Destroy(root);
    // Destroy only marks the tree, so references still test true here. The end of the next Step
    // turns the root, the child and the child's component null together.
    EXPECT_TRUE(rootRef);
    EXPECT_TRUE(componentRef);
    app.Step(0.1f);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 0);
}

TEST_F(LifecycleTest, DestroyImmediateNullsReferencesAtOnce) {
    Node* root = Node::Create("Root");
    Node* child = Node::Create("Child", root);
    auto* component = root->AddComponent<Recorder>("r");
    Ref<Node> childRef(child);
    Ref<Component> componentRef(component);

    // Destroys the component alone: its node survives, and GetComponent no longer finds it. No
    // Step is needed, unlike with Destroy.
    Object::DestroyImmediate(component);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    Object::DestroyImmediate(child);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(LifecycleTest, ComponentDestroyingASiblingDuringUpdateIsSafe) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    auto* ra = a->AddComponent<Recorder>("a");
    b->AddComponent<Recorder>("b");
    // Lets both components start first, so the next frame holds only updates. a was added before b
    // and updates first, which means b is destroyed while its own Update is still to come in the
    // same pass.
    app.Step(0.1f);
    ra->onUpdate = [b] { Object::DestroyImmediate(b); };
    journal.clear();
    app.Step(0.1f);
    // b's teardown hooks run inside a.Update, and neither b.Update nor b.LateUpdate follows, so
    // the loop must tolerate entries vanishing while it iterates.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

}  // namespace
