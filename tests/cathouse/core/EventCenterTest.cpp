/*
 * Pins down the rules of the static event bus: handlers are kept per event in the order they were
 * added, those present fix the event's argument types, and a mismatch is thrown instead of
 * ignored. The tests register handlers that write to locals or to a component, broadcast, and
 * compare what was recorded. The bus is shared by the whole process, so the fixture empties it
 * around each test. This matters because the lambdas capture locals by reference and must not
 * outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/CatHouseStateFixture.h"
#include "platform/core/Node.h"

namespace cathousetest {
namespace {

using PUX_Cat::CallBack;
using PUX_Cat::EventCenter;
using PUX_Cat::EventCenterError;
using PUX_Cat::EventType;

class EventCenterTest : public CatHouseStateFixture {};

// Throws the bus error and gives its message.
template <class F>
std::string ErrorOf(F&& action) {
    // Only the bus's own error becomes text; another exception passes through and fails the test.
    // An action that doesn't throw gives "no error", which matches none of the expected messages.
    try {
        action();
    } catch (const EventCenterError& error) {
        return error.what();
    }
    return "no error";
}

// A target whose life is tied to a node, so destroying the node frees it while the bus may still
// hold its handler.
class Listener : public engine::Component {
public:
    std::vector<int> levels;
    void OnLevel(int level) { levels.push_back(level); }
};

TEST_F(EventCenterTest, HandlersRunInOrderAndABroadcastNobodyHearsDoesNothing) {
    // Sent before anyone listens and not kept for later: calls ends up with a4 and b4 but no a3.
    EventCenter::Broadcast<int>(EventType::LvUp, 3);
    std::vector<std::string> calls;
    EventCenter::AddListener<int>(EventType::LvUp, CallBack<int>([&](int v) { calls.push_back("a" + std::to_string(v)); }));
    EventCenter::AddListener<int>(EventType::LvUp, CallBack<int>([&](int v) { calls.push_back("b" + std::to_string(v)); }));
    // Folding both arguments into one number checks their order too: 2 and 3 give 23, swapped they
    // would give 32.
    EventCenter::AddListener<int, int>(EventType::PriviegeMaxChange,
                                       CallBack<int, int>([&](int b, int d) { calls.push_back(std::to_string(b * 10 + d)); }));
    EventCenter::Broadcast<int>(EventType::LvUp, 4);
    EventCenter::Broadcast<int, int>(EventType::PriviegeMaxChange, 2, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b4", "23"}));
}

TEST_F(EventCenterTest, AHandlerOfAnotherTypeIsRefusedAndTheFirstStays) {
    float heard = 0;
    EventCenter::AddListener<float>(EventType::SpeedChange, CallBack<float>([&](float v) { heard = v; }));
    const std::string message = ErrorOf([] {
        EventCenter::AddListener<int>(EventType::SpeedChange, CallBack<int>([](int) {}));
    });
    EXPECT_NE(message.find("尝试为事件SpeedChange添加不同类型的委托"), std::string::npos) << message;
    EXPECT_NE(message.find("CallBack<float>"), std::string::npos) << message;
    EXPECT_NE(message.find("CallBack<int>"), std::string::npos) << message;
    // The refused add must leave the event usable, with its float handler still in place.
    EventCenter::Broadcast<float>(EventType::SpeedChange, 2.5f);
    EXPECT_EQ(heard, 2.5f);
}

TEST_F(EventCenterTest, ABroadcastOfTheWrongTypesIsRefusedAndCallsNobody) {
    int calls = 0;
    EventCenter::AddListener<float>(EventType::SpeedChange, CallBack<float>([&](float) { ++calls; }));
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast<int>(EventType::SpeedChange, 2); }),
              "广播事件错误：事件SpeedChange对应的委托有不同类型");
    // Sending no arguments to an event that expects one counts as a mismatch as well, not as an
    // event without listeners.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(EventType::SpeedChange); }),
              "广播事件错误：事件SpeedChange对应的委托有不同类型");
    EXPECT_EQ(calls, 0);
}

TEST_F(EventCenterTest, RemovingTakesTheSameHandlerAndTheLastOneEmptiesTheEvent) {
    int calls = 0;
    CallBack<int> handler([&](int) { ++calls; });
    EventCenter::AddListener(EventType::Power, handler);
    // Adds 10 instead of 1 so the total tells who ran: 10 means only this handler, 11 both, 1 the
    // wrong one removed.
    EventCenter::AddListener(EventType::Power, CallBack<int>([&](int) { calls += 10; }));
    EventCenter::RemoveListener(EventType::Power, handler);
    EventCenter::Broadcast<int>(EventType::Power, 1);
    EXPECT_EQ(calls, 10);

    // A handler of another type is an error; an unknown handler of the right type changes nothing.
    EXPECT_NE(ErrorOf([] { EventCenter::RemoveListener(EventType::Power, CallBack<float>([](float) {})); })
                  .find("移除监听错误：尝试为事件Power移除不同类型的委托"),
              std::string::npos);
    EXPECT_TRUE(EventCenter::HasListeners(EventType::Power));

    // Clears the handler that adds 10, which would otherwise keep the event from becoming empty
    // below.
    EventCenter::RemoveAll();
    EventCenter::AddListener(EventType::Power, handler);
    EventCenter::RemoveListener(EventType::Power, handler);
    EXPECT_FALSE(EventCenter::HasListeners(EventType::Power));
    EventCenter::Broadcast<int>(EventType::Power, 1);
    EventCenter::RemoveListener(EventType::Power, handler);  // logged, nothing happens
    EXPECT_EQ(calls, 10);
}

TEST_F(EventCenterTest, ABoundHandlerIsRemovedByItsTargetAndMethodAndDiesWithItsObject) {
    engine::Node* node = engine::Node::Create("Listener");
    auto* listener = node->AddComponent<Listener>();
    // The same binding goes in twice and one removal takes out just one, so level 2 is heard once.
    // Each Bind call makes a new handler object; the match is on target and method.
    EventCenter::AddListener(EventType::LvUp, CallBack<int>::Bind<&Listener::OnLevel>(listener));
    EventCenter::AddListener(EventType::LvUp, CallBack<int>::Bind<&Listener::OnLevel>(listener));
    EventCenter::RemoveListener(EventType::LvUp, CallBack<int>::Bind<&Listener::OnLevel>(listener));
    EventCenter::Broadcast<int>(EventType::LvUp, 2);
    EXPECT_EQ(listener->levels, std::vector<int>{2});

    engine::Object::DestroyImmediate(node);
    EventCenter::Broadcast<int>(EventType::LvUp, 3);  // must not reach the freed listener
    EXPECT_FALSE(EventCenter::HasListeners(EventType::LvUp));
}

TEST_F(EventCenterTest, ChangesMadeDuringABroadcastCountFromTheNextOne) {
    std::vector<std::string> calls;
    CallBack<> second([&] { calls.push_back("second"); });
    // The running broadcast keeps to the handlers it began with: "second" still runs though it was
    // just removed, and "late" doesn't. The nested broadcast finishes inside this handler, which
    // puts "nested" before "second".
    EventCenter::AddListener(EventType::Init, CallBack<>([&] {
                                 calls.push_back("first");
                                 EventCenter::RemoveListener(EventType::Init, second);
                                 EventCenter::AddListener(EventType::Init, CallBack<>([&] { calls.push_back("late"); }));
                                 EventCenter::Broadcast<int>(EventType::Power, 7);
                             }));
    EventCenter::AddListener(EventType::Init, second);
    EventCenter::AddListener(EventType::Power, CallBack<int>([&](int) { calls.push_back("nested"); }));
    EventCenter::Broadcast(EventType::Init);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested", "second"}));
}

}  // namespace
}  // namespace cathousetest
