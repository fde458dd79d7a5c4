/*
 * Loads text resources directly, through callbacks and from a coroutine, and checks when and where
 * the results arrive. An asynchronous load is asked for at once but completes during a later
 * App::Step, on the thread that steps the app. The tests therefore step frames themselves and stop
 * after a fixed number, so a load that never finishes fails the test instead of hanging it.
 * Resources has to be installed into an app before it is used.
 */
#include <thread>

#include "TempResources.h"
#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/io/TextRequest.h"

using engine::Resources;

namespace {

class ResourcesTest : public iotest::TempResources {
protected:
    // The app member is already constructed when this body runs, so it can be handed over here.
    ResourcesTest() { Resources::Install(app); }
    engine::App app;
};

TEST_F(ResourcesTest, FindsTextAssetsByPathWithoutExtension) {
    Put("Table/KEB_level.txt", "[\nlevel\n]");
    Put("total_suit.json", "[]");
    Put("Table/README", "plain");
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    // Table is a folder and not a text, so it gives nothing. The doubled slash is refused although
    // a file system would resolve it to the existing file.
    const Case cases[] = {
        {"Table/KEB_level", "[\nlevel\n]"},
        {"total_suit", "[]"},
        {"Table/README", "plain"},
        {"Table/missing", std::nullopt},
        {"Table", std::nullopt},
        {"../etc/passwd", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"Table//KEB_level", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
}

TEST_F(ResourcesTest, AsyncTextCompletesOnALaterFrameOnTheMainThread) {
    Put("total_dressup.txt", "rows");
    std::optional<std::string> delivered;
    // No frame has this number, so a callback that did not run fails the check on the frame below.
    int deliveredFrame = -1;
    std::thread::id deliveredOn;
    auto request = Resources::LoadTextAsync("total_dressup", [&](const std::optional<std::string>& text) {
        delivered = text;
        deliveredFrame = engine::Time::frameCount;
        deliveredOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(request->IsDone());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the read itself is long over
    EXPECT_FALSE(request->IsDone()) << "never completes inside the call that asked";

    // The read takes real time, so the short sleep keeps 500 quick frames from running out before
    // it ends.
    for (int frame = 0; frame < 500 && !request->IsDone(); ++frame) {
        app.Step(1.0f / 60);
        if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "rows");
    EXPECT_EQ(delivered, "rows");
    EXPECT_GE(deliveredFrame, 1);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(ResourcesTest, AsyncMissingTextCompletesEmptyOnTheNextFrame) {
    bool called = false;
    auto request = Resources::LoadTextAsync("Table/none", [&](const std::optional<std::string>& text) {
        called = true;
        EXPECT_EQ(text, std::nullopt);
    });
    // Even a load that is bound to fail does not report inside the call; one step is then enough.
    EXPECT_FALSE(request->IsDone());
    app.Step(1.0f / 60);
    EXPECT_TRUE(called);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), std::nullopt);
}

// The waits are named variables: GCC 12 destroys a temporary co_await operand twice when its
// lambda owns captures such as a shared_ptr.
class TableLoader : public engine::Component {
public:
    std::vector<std::string> log;
    engine::Routine Load() {
        // The waiting lambda holds its own copy of the request handle, and the second load is not
        // asked for until the first is done, which fixes the order of the log.
        auto first = Resources::LoadTextAsync("language_English");
        engine::WaitUntil firstLoaded{[first] { return first->IsDone(); }};
        co_await std::move(firstLoaded);
        // A missing text is logged as "?", so it shows up in the comparison instead of throwing.
        log.push_back(first->Text().value_or("?"));
        auto second = Resources::LoadTextAsync("total_room");
        engine::WaitUntil secondLoaded{[second] { return second->IsDone(); }};
        co_await std::move(secondLoaded);
        log.push_back(second->Text().value_or("?"));
    }
};

TEST_F(ResourcesTest, ARoutineWaitsForEachLoadInTurn) {
    Put("language_English.txt", "english");
    Put("total_room.txt", "rooms");
    auto* loader = engine::Node::Create("Loader")->AddComponent<TableLoader>();
    loader->StartCoroutine(loader->Load());
    for (int frame = 0; frame < 500 && loader->log.size() < 2; ++frame) {
        app.Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(loader->log, (std::vector<std::string>{"english", "rooms"}));
}

// Uses no fixture, because the app has to end in the middle of the test.
TEST(ResourcesShutdownTest, AnUnfinishedLoadIsDroppedWhenTheAppEnds) {
    bool called = false;
    {
        engine::App app;
        Resources::Install(app);
        // No frame is stepped before the scope closes, so the load is still pending when its app
        // is destroyed.
        Resources::LoadTextAsync("anything", [&](const std::optional<std::string>&) { called = true; });
    }
    // A load that outlived the first app could complete in these three frames and set the flag,
    // which is declared outside both apps so that it would still be valid.
    engine::App next;
    Resources::Install(next);
    next.RunFrames(3, 1.0f / 60);
    EXPECT_FALSE(called);
}

}  // namespace
