/*
 * Runs Net against loopback servers and local files, stepping an app by hand so that requests can
 * finish. A request is started with Net::Get, frames are stepped until it is done, and its
 * response is then read from the request object or from the callback. The tests cover success,
 * error statuses, both time-outs, the end of the app with a request still running, and file
 * addresses. Net::Install has to be called on the app before the first request.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FullListener.h"
#include "LocalHttpServer.h"
#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "platform/net/FileUrl.h"
#include "platform/net/Net.h"
#include "support/TempFolder.h"

using engine::HttpOptions;
using engine::HttpResponse;
using engine::Net;
using Clock = std::chrono::steady_clock;

namespace {

class NetTest : public ::testing::Test {
protected:
    NetTest() { Net::Install(app); }

    // Steps frames, as the game loop does, until the request is done or `limit` has passed.
    int StepUntilDone(const std::shared_ptr<const engine::HttpRequest>& request,
                      std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The limit is real time, not frame time, so a stuck request cannot hang the test run.
        // Reaching it is not reported here; callers check IsDone themselves.
        const auto deadline = Clock::now() + limit;
        int frames = 0;
        while (!request->IsDone() && Clock::now() < deadline) {
            app.Step(1.0f / 60);
            ++frames;
            // The short sleep gives the request real time to progress, since the frame step is
            // only a nominal sixtieth of a second.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    }

    engine::App app;
    // Declared after the app and therefore destroyed first, which also releases any handler still
    // waiting on the slow route.
    nettest::LocalHttpServer server;
};

TEST_F(NetTest, GetsTheBodyOnTheMainThreadOnALaterFrame) {
    HttpResponse seen;
    int seenFrame = -1;
    std::thread::id seenOn;
    auto request = Net::Get(server.Url("/time"), [&](const HttpResponse& response) {
        seen = response;
        seenFrame = engine::Time::frameCount;
        seenOn = std::this_thread::get_id();
    });
    // Even a fast answer must not complete inside Get; it becomes visible only through a stepped
    // frame.
    EXPECT_FALSE(request->IsDone());
    StepUntilDone(request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(seen.ok) << seen.error;
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.body, "ok1700000000000");
    EXPECT_EQ(request->Response().body, "ok1700000000000");
    // The start value is -1, so this also fails if the callback never ran.
    EXPECT_GE(seenFrame, 1);
    EXPECT_EQ(seenOn, std::this_thread::get_id());
}

TEST_F(NetTest, AnErrorStatusOrNoServerFailsWithAnEmptyBody) {
    // The server is destroyed when the lambda returns, so the address is well formed but nothing
    // listens on its port any more.
    const std::string refused = [] {
        nettest::LocalHttpServer gone;
        return gone.Url("/time");
    }();
    // Status 0 stands for no HTTP answer at all: a refused connection, a malformed host or a
    // scheme that is not accepted. The 404 has a body on the server, yet the response must carry
    // none.
    const struct {
        std::string url;
        long status;
    } cases[] = {
        {server.Url("/missing"), 404},
        {refused, 0},
        {"http://[::1", 0},
        {"gopher://127.0.0.1/", 0},
    };
    for (const auto& c : cases) {
        auto request = Net::Get(c.url);
        StepUntilDone(request);
        ASSERT_TRUE(request->IsDone()) << c.url;
        EXPECT_FALSE(request->Response().ok) << c.url;
        EXPECT_EQ(request->Response().status, c.status) << c.url;
        EXPECT_EQ(request->Response().body, "") << c.url;
        EXPECT_FALSE(request->Response().error.empty()) << c.url;
    }
}

TEST_F(NetTest, ASlowAnswerTimesOutWhileFramesKeepRunning) {
    HttpOptions options;
    // The server holds this route back for up to ten seconds, so ending within five can only come
    // from the half-second limit.
    options.totalTimeoutSeconds = 0.5f;
    const auto started = Clock::now();
    auto request = Net::Get(server.Url("/slow"), {}, options);
    const int frames = StepUntilDone(request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Response().timedOut);
    EXPECT_FALSE(request->Response().ok);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    // Half a second with sleeps of about 2 ms leaves room for far more than 10 frames, so the
    // bound tolerates a slow machine but catches a blocking request.
    EXPECT_GT(frames, 10) << "the frame loop ran on while the request waited";
}

TEST_F(NetTest, ADeadEndpointEndsAtTheConnectTimeOut) {
    nettest::FullListener dead;
    HttpOptions options;
    options.connectTimeoutSeconds = 0.3f;
    // The total limit lies far above the five seconds allowed below, so only the connect limit of
    // 0.3 seconds can end the request in time.
    options.totalTimeoutSeconds = 30;
    const auto started = Clock::now();
    auto request = Net::Get(dead.Url(), {}, options);
    StepUntilDone(request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Response().ok);
    EXPECT_TRUE(request->Response().timedOut) << request->Response().error;
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
}

TEST(NetShutdownTest, EndingTheAppCancelsRunningRequestsAndDropsTheirCallbacks) {
    // The server outlives the app, so its own release of the slow route cannot be what ends the
    // request.
    nettest::LocalHttpServer server;
    bool called = false;
    const auto started = Clock::now();
    {
        engine::App app;
        Net::Install(app);
        Net::Get(server.Url("/slow"), [&](const HttpResponse&) { called = true; });
        // The answer is still held back after these frames, so the app ends with the request
        // running.
        app.RunFrames(3, 1.0f / 60);
    }
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5)) << "shutdown did not wait for the answer";
    EXPECT_EQ(Net::InFlight(), 0u);
    // A second app steps frames to show that no callback left over from the first one is delivered
    // late.
    engine::App next;
    Net::Install(next);
    next.RunFrames(3, 1.0f / 60);
    EXPECT_FALSE(called);
}

class FileUrlTest : public NetTest {
protected:
    FileUrlTest() {
        folder = testsupport::MakeTempFolder("dresscat-net");
    }
    ~FileUrlTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(FileUrlTest, ReadsLocalFilesByAddress) {
    std::filesystem::create_directories(folder / "Body Png");
    // The explicit length of 13 is needed because the data holds a zero byte, where a plain C
    // string would stop after 8 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0data", 13);
    std::ofstream(folder / "Body Png" / "BodyPng1.jpg", std::ios::binary) << png;

    auto plain = Net::Get("file://" + (folder / "Body Png" / "BodyPng1.jpg").string());
    // The same file is asked for with its space escaped and unescaped; both forms must find it.
    auto escaped = Net::Get("file://" + folder.string() + "/Body%20Png/BodyPng1.jpg");
    auto missing = Net::Get("file://" + folder.string() + "/Body Png/BodyPng2.jpg");
    StepUntilDone(plain);
    StepUntilDone(escaped);
    StepUntilDone(missing);
    EXPECT_TRUE(plain->Response().ok) << plain->Response().error;
    EXPECT_EQ(plain->Response().body, png);
    EXPECT_EQ(escaped->Response().body, png);
    EXPECT_FALSE(missing->Response().ok);
    EXPECT_EQ(missing->Response().body, "");
}

TEST(FileUrlPathTest, TurnsAddressesIntoPaths) {
    // The scheme matches in either case, and a valid escape such as %2F becomes a slash while the
    // broken %zz and %4 stay as written. A host other than localhost gives no path.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"file:///data/BodyPng1.jpg", "/data/BodyPng1.jpg"},
        {"FILE:///data/a%2Fb%zz%4", "/data/a/b%zz%4"},
        {"file://localhost/data/x", "/data/x"},
        {"file://relative/x", std::nullopt},
        {"file://", std::nullopt},
        {"http://host/x", std::nullopt},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(engine::FileUrl::ToPath(url), path) << url;
}

}  // namespace
