/*
 * Checks delayed calls on a component and the Signal event type. The Invoke tests drive frames of
 * 0.1 s through App and record Time::frameCount at each call, so expectations are frame numbers.
 * The Signal tests write to a log from handlers, so one vector comparison covers both which
 * handlers ran and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

class Host : public Component {};

TEST(Invoke, OnceAndRepeatingOnScaledTimeAndCancelled) {
    App app;
    Node* node = Node::Create("H");
    auto* host = node->AddComponent<Host>();
    std::vector<int> once, repeat;
    host->Invoke(0.3f, [&] { once.push_back(Time::frameCount); });
    // The first call comes at 0.2 s and then one every 0.5 s, at 0.7 s and 1.2 s, which are frames
    // 2, 7 and 12. The next would fall on frame 17, so the later size check shows that cancelling
    // worked.
    auto handle = host->InvokeRepeating(0.2f, 0.5f, [&] { repeat.push_back(Time::frameCount); });
    app.RunFrames(13, 0.1f);
    EXPECT_EQ(once, (std::vector<int>{3}));
    EXPECT_EQ(repeat, (std::vector<int>{2, 7, 12}));
    host->CancelInvoke(handle);
    app.RunFrames(10, 0.1f);
    EXPECT_EQ(repeat.size(), 3u);
    EXPECT_FALSE(host->IsInvoking());
}

TEST(Invoke, DiesWithItsHost) {
    App app;
    Node* node = Node::Create("H");
    auto* host = node->AddComponent<Host>();
    int calls = 0;
    host->Invoke(0.2f, [&] { ++calls; });
    Object::Destroy(node);
    app.RunFrames(5, 0.1f);
    EXPECT_EQ(calls, 0);
}

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(Signal, CallsInOrderAndRemovesByHandleOrIdentity) {
    std::vector<std::string> log;
    Signal<int> signal;
    Listener a{&log, "a"}, b{&log, "b"};
    signal.Connect<&Listener::OnValue>(&a);
    auto plain = signal.Connect([&](int v) { log.push_back("f" + std::to_string(v)); });
    signal.Connect<&Listener::OnValue>(&b);
    signal.Emit(1);
    signal.Disconnect<&Listener::OnValue>(&a);
    signal.Disconnect(plain);
    signal.Emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "f1", "b1", "b2"}));
}

TEST(Signal, HandlerRemovedDuringEmitIsSkippedAndAddedOneWaits) {
    std::vector<std::string> log;
    Signal<> signal;
    Connection second;
    signal.Connect([&] {
        log.push_back("first");
        signal.Disconnect(second);
        // Each emit adds one more "late" handler. The one added in emit 1 first runs in emit 2,
        // and the one added in emit 2 is never reached, so "late" appears once.
        signal.Connect([&] { log.push_back("late"); });
    });
    second = signal.Connect([&] { log.push_back("second"); });
    signal.Emit();
    signal.Emit();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

}  // namespace
