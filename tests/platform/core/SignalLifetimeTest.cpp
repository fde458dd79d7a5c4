/*
 * Checks that a Signal copes with subscribers that are destroyed without disconnecting. Panels
 * connect either by member function or by a lambda passed with an owner object, and the signal
 * uses that object's lifetime to decide whether to call. Emitting is also the point at which dead
 * handlers leave the list, so the counts are read after an Emit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

using namespace engine;

namespace {

// A subscriber that writes into its own memory, so a call after its destruction is a
// use-after-free the address sanitizer reports.
class Panel : public Component {
public:
    std::vector<int> seen;
    void OnCoin(int value) { seen.push_back(value); }
};

TEST(SignalLifetime, ADestroyedSubscriberThatNeverDisconnectedIsSkippedAndDropped) {
    App app;
    Signal<int> coinChanged;
    auto* kept = Node::Create("Kept")->AddComponent<Panel>();
    auto* gone = Node::Create("Gone")->AddComponent<Panel>();
    coinChanged.Connect<&Panel::OnCoin>(gone);
    coinChanged.Connect<&Panel::OnCoin>(kept);
    std::vector<int> lambdaSeen;
    // The lambda captures a raw pointer, which says nothing about lifetime. Passing gone as the
    // first argument ties the handler to it, so it is not called once gone is destroyed.
    coinChanged.Connect(gone, [gone, &lambdaSeen](int value) {
        lambdaSeen.push_back(value);
        gone->seen.push_back(-value);
    });
    coinChanged.Emit(1);

    // Destroying the node takes the panel with it, and nothing here disconnects its two handlers.
    Object::DestroyImmediate(gone->GetNode());
    coinChanged.Emit(2);
    EXPECT_EQ(kept->seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(lambdaSeen, (std::vector<int>{1}));
    // Of three handlers two belonged to gone, one by member function and one by lambda, which
    // leaves kept's.
    EXPECT_EQ(coinChanged.Count(), 1u) << "the gone subscriber's handlers are dropped";
}

TEST(SignalLifetime, AnObjectDestroyedAtTheEndOfTheFrameHearsUntilThen) {
    App app;
    Signal<int> coinChanged;
    auto* panel = Node::Create("Panel")->AddComponent<Panel>();
    coinChanged.Connect<&Panel::OnCoin>(panel);
    Object::Destroy(panel->GetNode());
    coinChanged.Emit(1);
    // The panel is marked for destruction but still exists, so it receives the value and may still
    // be read here. After the Step below the pointer is dangling, so only the signal is examined.
    ASSERT_EQ(panel->seen, (std::vector<int>{1})) << "Destroy takes effect at the end of the frame";
    app.Step(1.0f / 60);
    coinChanged.Emit(2);
    EXPECT_TRUE(coinChanged.Empty());
}

TEST(SignalLifetime, AHandlerThatDestroysALaterSubscriberSkipsItInTheSameEmit) {
    App app;
    Signal<int> coinChanged;
    auto* first = Node::Create("First")->AddComponent<Panel>();
    auto* second = Node::Create("Second")->AddComponent<Panel>();
    // Both handlers are connected when Emit begins, so the check for a living subscriber has to be
    // made just before each call, not once at the start.
    coinChanged.Connect(first, [second](int) { Object::DestroyImmediate(second->GetNode()); });
    coinChanged.Connect<&Panel::OnCoin>(second);
    coinChanged.Emit(1);
    // The handler owned by first remains; the one of the destroyed panel is removed within the
    // same Emit.
    EXPECT_EQ(coinChanged.Count(), 1u);
}

TEST(SignalLifetime, DisconnectingByHandOrByIdentityStillWorks) {
    App app;
    Signal<int> coinChanged;
    auto* panel = Node::Create("Panel")->AddComponent<Panel>();
    const Connection handle = coinChanged.Connect(panel, [](int) {});
    coinChanged.Connect<&Panel::OnCoin>(panel);
    // The handle removes only the lambda; the member handler has to be removed by its function and
    // object.
    coinChanged.Disconnect(handle);
    coinChanged.Disconnect<&Panel::OnCoin>(panel);
    coinChanged.Emit(1);
    EXPECT_TRUE(coinChanged.Empty());
    EXPECT_TRUE(panel->seen.empty());
}

}  // namespace
