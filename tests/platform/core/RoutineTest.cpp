/*
 * Tests coroutines that run on a component and are resumed by App's frames. A routine appends to a
 * log or bumps a counter around each co_await, and the tests compare those with the frame count at
 * which each step should happen. StartCoroutine runs the body at once up to its first wait; later
 * parts run during Step or RunFrames. Routines take logs and counters by reference, so those
 * objects must outlive the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    // The node is created here, when the App member already exists, so each test starts with an
    // active host at frame 0.
    void SetUp() override {
        node = Node::Create("Host");
        host = node->AddComponent<Host>();
    }
    App app;
    Node* node = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

Routine Frames(std::vector<std::string>& log) {
    log.push_back("start@" + std::to_string(Time::frameCount));
    co_await NextFrame{};
    log.push_back("next@" + std::to_string(Time::frameCount));
    co_await NextFrame{};
    log.push_back("again@" + std::to_string(Time::frameCount));
}

TEST_F(RoutineTest, RunsToFirstWaitThenOncePerFrame) {
    host->StartCoroutine(Frames(log));
    // Logged before any frame has run, which shows that the first part executes inside
    // StartCoroutine.
    EXPECT_EQ(log, (std::vector<std::string>{"start@0"}));
    app.RunFrames(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "next@1", "again@2"}));
}

Routine Seconds(std::vector<std::string>& log, float seconds) {
    co_await WaitSeconds{seconds};
    log.push_back("done@" + std::to_string(Time::frameCount));
}

TEST_F(RoutineTest, WaitSecondsFollowsScaledTime) {
    struct Case {
        float seconds, timeScale;
        int doneFrame;
    };
    // At 0.1 s per frame, 0.5 s takes 5 frames, or 10 when half scale makes each frame count 0.05
    // s. A wait of 0 still costs one frame, and 0.25 s is only reached on frame 3.
    for (Case c : {Case{0.5f, 1, 5}, Case{0.5f, 0.5f, 10}, Case{0, 1, 1}, Case{0.25f, 1, 3}}) {
        // A new App per case starts the frame count from 0 again; otherwise the expected frame
        // numbers would depend on the cases before.
        App local;
        Node* n = Node::Create("H");
        auto* h = n->AddComponent<Host>();
        std::vector<std::string> out;
        Time::timeScale = c.timeScale;
        h->StartCoroutine(Seconds(out, c.seconds));
        local.RunFrames(12, 0.1f);
        EXPECT_EQ(out, (std::vector<std::string>{"done@" + std::to_string(c.doneFrame)}))
            << c.seconds << "s at scale " << c.timeScale;
    }
}

Routine EndAndUntil(std::vector<std::string>& log, const bool& flag) {
    co_await EndOfFrame{};
    log.push_back("end@" + std::to_string(Time::frameCount));
    // The predicate captures the caller's flag by reference, so it sees the value the test changes
    // between frames.
    co_await WaitUntil{[&flag] { return flag; }};
    log.push_back("until@" + std::to_string(Time::frameCount));
}

TEST_F(RoutineTest, EndOfFrameAndUntil) {
    bool flag = false;
    app.Step(0.1f);
    host->StartCoroutine(EndAndUntil(log, flag));
    app.Step(0.1f);
    // The routine starts after frame 1 has finished, so the end it waits for is that of frame 2.
    EXPECT_EQ(log, (std::vector<std::string>{"end@2"}));
    app.RunFrames(3, 0.1f);
    // Frames 3 to 5 have polled a false flag. Setting it now lets the routine go on during frame
    // 6.
    flag = true;
    app.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"end@2", "until@6"}));
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await WaitSeconds{0.2f};
    log.push_back("inner end@" + std::to_string(Time::frameCount));
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // The inner routine begins within this expression, with no frame in between, and the outer one
    // resumes in the same frame in which the inner one ends. Both therefore log frame 2 after a
    // 0.2 s wait.
    co_await Inner(log);
    log.push_back("outer end@" + std::to_string(Time::frameCount));
}

TEST_F(RoutineTest, OuterWaitsForNestedRoutine) {
    host->StartCoroutine(Outer(log));
    app.RunFrames(4, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end@2", "outer end@2"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StopsWhenHostIsDeactivatedOrDestroyed) {
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    app.RunFrames(2, 0.1f);
    // One tick from StartCoroutine itself and one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    node->SetActive(false);
    // Reactivating at once must not revive the routine, so ticks stays at 3 over the next two
    // frames.
    node->SetActive(true);
    app.RunFrames(2, 0.1f);
    EXPECT_EQ(ticks, 3) << "deactivation stops the routine for good";

    host->StartCoroutine(Forever(ticks));
    Object::Destroy(node);
    app.RunFrames(2, 0.1f);
    // Starting adds the fourth tick. Destroy is deferred, so the next frame still resumes the
    // routine for the fifth, and the frame after that finds it gone.
    EXPECT_EQ(ticks, 5) << "the host lives until the end of the frame it was destroyed in";
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStartOnInactiveHost) {
    int ticks = 0;
    Coroutine c = host->StartCoroutine(Forever(ticks));
    EXPECT_TRUE(c.IsRunning());
    host->StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    node->SetActive(false);
    // An inactive host gives back an empty handle and the body is never entered, so the single
    // tick comes from the first start above.
    EXPECT_FALSE(host->StartCoroutine(Forever(ticks)));
    EXPECT_EQ(ticks, 1);
}

Routine DeactivatesItsHost(Node* n, int& after) {
    co_await NextFrame{};
    // Stopping the host does not unwind the routine in the middle of its code. The line below
    // still runs, and the routine ends at the following co_await, so after stops at 1.
    n->SetActive(false);
    ++after;
    co_await NextFrame{};
    ++after;
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnHostStopsAtItsNextWait) {
    int after = 0;
    host->StartCoroutine(DeactivatesItsHost(node, after));
    app.RunFrames(3, 0.1f);
    EXPECT_EQ(after, 1);
}

Routine Throws() {
    // The wait places the throw inside a later frame step and not inside StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, ErrorInsideARoutineEndsOnlyThatRoutine) {
    host->StartCoroutine(Throws());
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    app.RunFrames(2, 0.1f);
    EXPECT_EQ(ticks, 3);
    // Only the ticking routine is left. It made its start tick and two frame ticks, although the
    // routine started before it threw in the first of those frames.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
}

}  // namespace

namespace {

Routine WaitsOnSharedState(std::shared_ptr<bool> flag, int& done) {
    auto isSet = [flag] { return *flag; };
    // The predicate holds a shared_ptr of its own, so it has to be kept alive through the wait and
    // destroyed afterwards.
    co_await WaitUntil{isSet};
    // Capturing the parameter by reference works because parameters live in the coroutine frame,
    // which persists across suspension. With the flag true, the condition is already false here.
    co_await WaitWhile{[&flag] { return !*flag; }};
    ++done;
}

TEST_F(RoutineTest, WaitUntilPredicateMayOwnItsState) {
    auto flag = std::make_shared<bool>(false);
    int done = 0;
    host->StartCoroutine(WaitsOnSharedState(flag, done));
    app.Step(0.1f);
    *flag = true;
    app.RunFrames(2, 0.1f);
    EXPECT_EQ(done, 1);
    // The test's pointer is the last owner, so the finished routine has released its parameter and
    // the copies in its predicates.
    EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace

namespace {

Routine AwaitsStartedRoutine(Host* host, std::vector<std::string>& log) {
    // Awaits the handle as a temporary, and further down as a named variable, since both forms
    // must work. The second Inner starts in frame 2, when the first has ended, and finishes 0.2 s
    // later in frame 4.
    co_await host->StartCoroutine(Inner(log));
    log.push_back("after temporary");
    Coroutine named = host->StartCoroutine(Inner(log));
    co_await named;
    log.push_back("after named");
}

TEST_F(RoutineTest, AwaitsAStartedRoutineByHandle) {
    host->StartCoroutine(AwaitsStartedRoutine(host, log));
    app.RunFrames(6, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end@2", "after temporary", "inner start",
                                             "inner end@4", "after named"}));
}

}  // namespace
