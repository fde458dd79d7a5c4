/*
 * Sends JSON requests to the automation driver and checks both the replies and their effect on a
 * small running scene. SetUp builds that scene, and its probe components record the drags, keys
 * and text that reach them. A test passes a batch to Send or a single request to SendOne, matches
 * the replies to the requests by position, and then reads the probes, preferences, clock or
 * folders directly. The screenshot folder is set on a class and not on the fixture, so the tests
 * that set it also clear it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AutomationFixture.h"
#include "platform/automation/AutomationCommands.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/device/OverlayBuilder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/ProgressArchive.h"
#include "platform/render/Input.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using nlohmann::json;
using engine::Node;

// Follows the finger while dragged and remembers where the drag ended.
class DragProbe : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    // The position is stored on every drag event and again at the end, so after the release it
    // holds the point where the finger was lifted.
    void OnDrag(engine::PointerEventData& e) override { ++drags, last = e.position; }
    void OnEndDrag(engine::PointerEventData& e) override { ++ends, last = e.position; }
    int begins = 0, drags = 0, ends = 0;
    engine::Vec2 last;
};

// Counts presses of the back key.
class BackProbe : public engine::Component {
public:
    // Update polls once a frame and relies on GetKeyDown being true only in the frame where the
    // key goes down; a key reported for longer would be counted more than once.
    void Update() override { presses += engine::Input::GetKeyDown(engine::KeyCode::Escape) ? 1 : 0; }
    int presses = 0;
};

// Collects what the keyboard types and counts the editing keys.
class TypingProbe : public engine::Component {
public:
    void Update() override {
        // Appending rather than assigning keeps text that arrives spread over several frames.
        typed += engine::Input::InputString();
        backspaces += engine::Input::GetKeyDown(engine::KeyCode::Backspace) ? 1 : 0;
        returns += engine::Input::GetKeyDown(engine::KeyCode::Return) ? 1 : 0;
    }
    std::string typed;
    int backspaces = 0, returns = 0;
};

// A small game: a button that counts taps into the preferences and a label, a drag handle, and
// the back key.
class DriverTest : public automationtest::AutomationFixture {
protected:
    // The builder has run by the time LoadScene returns, so the pointers below are set before a
    // test body starts. They point into the scene and are not owned here.
    void SetUp() override {
        LoadScene("Start", [this] {
            Node* canvas = engine::OverlayBuilder::CreateCanvas("Canvas", 10);
            Node* menu = engine::OverlayBuilder::AddPanel("Menu", canvas, engine::Color::Hex(0x335577))->GetNode();
            // Canvas units appear at half size on the 540 pixel wide screen. The button's offset
            // of 200 puts its centre at 480 + 100 = 580, and its height of 120 covers 550 to 610.
            engine::Button* ok = engine::OverlayBuilder::AddButton("OkButton", menu, "OK", {0, 200}, {300, 120});
            label = ok->GetNode()->Find("Text")->GetComponent<engine::Text>();
            // One tap leaves a trace in the preferences, in the label and in the event log, so the
            // prefs, find and events requests can each confirm it on their own.
            ok->onClick.Connect([this] {
                ++taps;
                engine::PlayerPrefs::SetInt("Taps", taps);
                label->SetText("tapped " + std::to_string(taps));
                engine::Analytics::Track("ok_tapped", {{"count", taps}});
            });
            // At half size the handle is centred at (270, 330), since 480 - 150 = 330, and that is
            // where the drag request starts.
            auto* handle = engine::OverlayBuilder::AddPanel("Handle", menu, engine::Color::White(), {0.5f, 0.5f},
                                                            {0, -300}, {200, 200});
            drag = handle->GetNode()->AddComponent<DragProbe>();
            // Both key probes sit on nodes outside the canvas, so they don't show up in the trees
            // and child lists that the tests compare.
            back = Node::Create("Keys")->AddComponent<BackProbe>();
            typing = Node::Create("Typing")->AddComponent<TypingProbe>();
        });
    }

    engine::Text* label = nullptr;
    DragProbe* drag = nullptr;
    BackProbe* back = nullptr;
    TypingProbe* typing = nullptr;
    int taps = 0;
};

TEST_F(DriverTest, DrivesTheGameThroughClickDragStepPrefsAndBack) {
    // Loading the scene has already run a frame, so the count is taken here and the reply is
    // checked against it plus the 3 requested frames.
    const int startFrame = engine::Time::frameCount;
    const auto replies = Send({
        R"({"id":1,"cmd":"step","frames":3,"dt":0.016})",
        R"({"id":2,"cmd":"scene"})",
        R"({"id":3,"cmd":"click","path":"Canvas/Menu/OkButton"})",
        R"({"id":4,"cmd":"prefs","key":"Taps","type":"int"})",
        R"({"id":5,"cmd":"find","path":"Canvas/Menu/OkButton/Text"})",
        R"({"id":6,"cmd":"drag","from":[270,330],"to":[400,600],"frames":8})",
        R"({"id":7,"cmd":"key","name":"back"})",
        R"({"id":"last","cmd":"events"})",
    });
    ASSERT_EQ(replies.size(), 8u);
    for (std::size_t i = 0; i < replies.size(); ++i) EXPECT_TRUE(replies[i]["ok"]) << replies[i].dump();
    EXPECT_EQ(replies[0]["id"], 1);
    EXPECT_EQ(replies[0]["frame"], startFrame + 3);
    EXPECT_EQ(replies[1]["name"], "Start");
    EXPECT_EQ(replies[2]["hit"], "Canvas/Menu/OkButton");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(replies[3]["value"], 1);
    EXPECT_EQ(replies[4]["text"], "tapped 1");
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->ends, 1);
    // The drag is spread over 8 frames, but only a lower bound is checked, so the number of events
    // may vary a little without failing the test.
    EXPECT_GE(drag->drags, 6);
    EXPECT_EQ(drag->last, (engine::Vec2{400, 600}));
    EXPECT_EQ(back->presses, 1);
    EXPECT_EQ(replies[7]["id"], "last");
    // Comparing the whole list also proves that nothing else was logged since the fixture reset
    // the log.
    EXPECT_EQ(replies[7]["events"], json::parse(R"([{"sdk":"analytics","name":"ok_tapped","props":{"count":1}}])"));
}

TEST_F(DriverTest, TypesTextAndPressesTheEditingKeys) {
    const auto replies = Send({
        R"({"id":1,"cmd":"type","text":"Hi \u4f60\u597d"})",
        R"({"id":2,"cmd":"key","name":"backspace"})",
        R"({"id":3,"cmd":"key","name":"return"})",
    });
    ASSERT_EQ(replies.size(), 3u);
    for (const auto& reply : replies) EXPECT_TRUE(reply["ok"]) << reply.dump();
    EXPECT_EQ(typing->typed, "Hi 你好");
    EXPECT_EQ(typing->backspaces, 1);
    EXPECT_EQ(typing->returns, 1);
    // Backspace and return must not be taken for the back key, which arrives as Escape.
    EXPECT_EQ(back->presses, 0);
}

TEST_F(DriverTest, FindsByPathNameAndComponentWithWhatThePlayerSees) {
    const auto replies = Send({
        R"({"id":1,"cmd":"find","path":"Canvas/Menu/OkButton"})",
        R"({"id":2,"cmd":"find","name":"Handle"})",
        R"({"id":3,"cmd":"find","component":"DragProbe"})",
        R"({"id":4,"cmd":"find","path":"Canvas/Nope"})",
        R"({"id":5,"cmd":"tree","path":"Canvas","depth":1})",
        R"({"id":6,"cmd":"tap","x":270,"y":680})",
    });
    ASSERT_EQ(replies.size(), 6u);
    const json& ok = replies[0];
    EXPECT_TRUE(ok["found"]);
    EXPECT_TRUE(ok["active"]);
    // The order counts too: the array lists the components as they sit on the node.
    EXPECT_EQ(ok["components"], json::parse(R"(["RectTransform","Image","Button"])"));
    EXPECT_EQ(ok["children"], json::parse(R"(["Text"])"));
    EXPECT_EQ(ok["sortingOrder"], 10) << "the order of the canvas that draws it";
    const json& rect = ok["rect"];
    // The reply gives a corner and a size in screen pixels, so adding half the size yields the
    // centre: 270 across and 580 up.
    EXPECT_NEAR(rect["x"].get<float>() + rect["width"].get<float>() / 2, 270, 0.5);
    EXPECT_NEAR(rect["y"].get<float>() + rect["height"].get<float>() / 2, 580, 0.5);
    EXPECT_EQ(replies[1]["path"], "Canvas/Menu/Handle");
    EXPECT_EQ(replies[2]["path"], "Canvas/Menu/Handle");
    EXPECT_FALSE(replies[3]["found"]);
    EXPECT_EQ(replies[4]["tree"]["sortingOrder"], 10);
    EXPECT_EQ(replies[4]["tree"]["children"][0]["name"], "Menu");
    // With depth 1 the tree describes Menu in full, but the children of Menu, one level further
    // down, appear only as names.
    EXPECT_EQ(replies[4]["tree"]["children"][0]["children"], json::parse(R"(["OkButton","Handle"])"));
    // The tap at y 680 is above the button's upper edge at 610, so the menu panel behind it takes
    // the hit.
    EXPECT_EQ(replies[5]["hit"], "Canvas/Menu");
    EXPECT_EQ(taps, 0) << "the tap landed beside the button";
}

TEST_F(DriverTest, MalformedRequestsAnswerAnErrorAndChangeNothing) {
    // A known value other than the tap count makes it visible if a refused request writes to the
    // preferences.
    engine::PlayerPrefs::SetInt("Taps", 7);
    const int frameBefore = engine::Time::frameCount;
    const struct {
        const char* request;
        // The id the error reply must carry. Numbers and strings are echoed; null is expected when
        // the request is not an object or when its id is an object, an array or a boolean.
        json id;
    } cases[] = {
        {R"(not json)", nullptr},
        {R"([1,2])", nullptr},
        {R"({"id":1})", 1},
        {R"({"id":2,"cmd":"fly"})", 2},
        {R"({"id":3,"cmd":"step","frames":-1})", 3},
        {R"({"id":4,"cmd":"step","frames":"ten"})", 4},
        {R"({"id":5,"cmd":"step","frames":2,"dt":0})", 5},
        {R"({"id":6,"cmd":"click","path":"Canvas/Missing"})", 6},
        {R"({"id":7,"cmd":"click"})", 7},
        {R"({"id":8,"cmd":"drag","from":[1],"to":[2,3]})", 8},
        {R"({"id":9,"cmd":"tap","x":"a","y":1})", 9},
        {R"({"id":10,"cmd":"key","name":"home"})", 10},
        {R"({"id":10,"cmd":"key","name":"ab"})", 10},
        {R"({"id":11,"cmd":"prefs","key":"Taps","type":"bool"})", 11},
        {R"({"id":12,"cmd":"file","path":"../outside.txt"})", 12},
        {R"({"id":13,"cmd":"file","path":"/etc/passwd"})", 13},
        {R"({"id":14,"cmd":"clock","advance":60})", 14},
        {R"({"id":15,"cmd":"find"})", 15},
        {R"({"id":16,"cmd":"tree","path":"Nowhere"})", 16},
        {R"({"id":17,"cmd":"type","text":7})", 17},
        {R"({"id":"s","cmd":"events","clear":"yes"})", "s"},
        {R"({"id":17,"cmd":"screenshot","file":"../../x.png"})", 17},
        {R"({"id":18,"cmd":"screenshot","file":"/tmp/x.png"})", 18},
        {R"({"id":{"a":1},"cmd":"scene"})", nullptr},
        {R"({"id":[1],"cmd":"scene"})", nullptr},
        {R"({"id":true,"cmd":"scene"})", nullptr},
    };
    for (const auto& c : cases) {
        const json answer = SendOne(c.request);
        EXPECT_FALSE(answer["ok"]) << c.request;
        EXPECT_EQ(answer["id"], c.id) << c.request;
        // The type is tested first, so get is not called on an error that is missing or not a
        // string, where it would throw.
        EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << c.request;
    }
    // Even the step requests with a bad frame count or dt must be refused before any frame runs.
    EXPECT_EQ(engine::Time::frameCount, frameBefore);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Taps"), 7);
    EXPECT_TRUE(SendOne(R"({"id":99,"cmd":"scene"})")["ok"]) << "the driver goes on after bad requests";
}

TEST_F(DriverTest, HostileRequestsAreRefusedWithoutHarm) {
    // The brackets are balanced, so it is the depth of 100000 levels and not broken syntax that
    // has to be refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string longId(300, 'i');
    const std::string requests[] = {
        R"({"cmd":"scene","id":)" + deep + "}",
        R"({"cmd":"scene","x":)" + std::string(17, '[') + std::string(17, ']') + "}",
        R"({"cmd":"scene","id":")" + longId + R"("})",
    };
    for (const auto& request : requests) {
        const json answer = SendOne(request);
        // Only the first 40 characters go into the failure message, since one request is about
        // 200000 characters long.
        EXPECT_FALSE(answer["ok"]) << request.substr(0, 40);
        // The 300 character id is a string, yet it is not echoed: a refused id comes back as null.
        EXPECT_EQ(answer["id"], nullptr);
    }
    // The brackets inside the id are text and must not count as nesting, even though they are
    // never closed.
    const json shallow = SendOne(R"({"id":"[{not a bracket","cmd":"tree","path":"Canvas","depth":1,"x":[[[1]]]})");
    EXPECT_TRUE(shallow["ok"]) << "brackets in texts and a few levels are fine";
    EXPECT_EQ(shallow["id"], "[{not a bracket");
}

TEST_F(DriverTest, FindAndTreeTellWhichComponentsAreEnabled) {
    Node* ok = label->GetNode()->Parent();
    // Only the image is switched off. It has to stay in the component list, with false at the same
    // index of the enabled array.
    ok->GetComponent<engine::Image>()->SetEnabled(false);
    const auto replies = Send({R"({"cmd":"find","path":"Canvas/Menu/OkButton"})",
                               R"({"cmd":"tree","path":"Canvas/Menu","depth":1})"});
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]["components"], json::parse(R"(["RectTransform","Image","Button"])"));
    EXPECT_EQ(replies[0]["enabled"], json::parse("[true,false,true]"));
    EXPECT_EQ(replies[1]["tree"]["children"][0]["enabled"], json::parse("[true,false,true]"));
    // The two arrays are read side by side, so they need the same length on the root of the tree
    // as well.
    EXPECT_EQ(replies[1]["tree"]["enabled"].size(), replies[1]["tree"]["components"].size());
}

TEST_F(DriverTest, AClickOnANodeOffTheScreenIsRefused) {
    Node* ok = label->GetNode()->Parent();
    // Slid away to the right, as a view leaves the screen.
    ok->GetComponent<engine::RectTransform>()->SetAnchoredPosition({2000, 200});
    // At half size the offset of 2000 moves the centre to 270 + 1000 = 1270, far beyond the width
    // of 540. The node still exists and is active, so only its position can cause the refusal.
    const json answer = SendOne(R"({"id":1,"cmd":"click","path":"Canvas/Menu/OkButton"})");
    EXPECT_FALSE(answer["ok"]);
    EXPECT_NE(answer["error"].get<std::string>().find("off the screen"), std::string::npos) << answer.dump();
    EXPECT_EQ(taps, 0);
}

TEST_F(DriverTest, ExportWritesTheProgressIntoTheScreenshotFolderOnly) {
    const auto shots = testsupport::MakeTempFolder("dresscat-auto-export");
    std::filesystem::create_directories(folder / "BodyJsonSave");
    std::ofstream(folder / "BodyJsonSave/TaoSave.json") << "[]";
    EXPECT_FALSE(SendOne(R"({"cmd":"export","file":"progress.tar.gz"})")["ok"]) << "no screenshot folder was named";
    engine::AutomationCommands::SetScreenshotFolder(shots);
    const json exported = SendOne(R"({"cmd":"export","file":"progress.tar.gz"})");
    EXPECT_TRUE(exported["ok"]) << exported.dump();
    // The save written above is the one file in the data folder that counts as progress.
    EXPECT_EQ(exported["files"], 1);
    const auto read = engine::ProgressArchive::Read(shots / "progress.tar.gz");
    ASSERT_TRUE(read.manifest) << read.error;
    EXPECT_EQ(read.manifest->members.at(0).path, "BodyJsonSave/TaoSave.json");
    // An export into the data folder is refused even as an absolute path, unlike a screenshot,
    // which may go there.
    EXPECT_FALSE(SendOne(json{{"cmd", "export"}, {"file", (folder / "in.tar.gz").string()}}.dump())["ok"]);
    engine::AutomationCommands::SetScreenshotFolder(std::nullopt);
    std::filesystem::remove_all(shots);
}

TEST_F(DriverTest, ScreenshotsAndFilesStayInsideTheirFolders) {
    const auto outside = testsupport::MakeTempFolder("dresscat-auto-out");
    const auto shots = testsupport::MakeTempFolder("dresscat-auto-shots");
    std::ofstream(outside / "secret.txt") << "private";
    // Both links have names inside the data folder but lead out of it, so a check of the path text
    // alone would let them through.
    std::filesystem::create_symlink(outside / "secret.txt", folder / "link.txt");
    std::filesystem::create_directory_symlink(outside, folder / "away");
    const auto step = SendOne(R"({"cmd":"step"})");
    ASSERT_TRUE(step["ok"]);

    EXPECT_FALSE(SendOne(R"({"cmd":"file","path":"link.txt"})")["ok"]);
    EXPECT_FALSE(SendOne(R"({"cmd":"screenshot","file":"away/shot.png"})")["ok"]);
    EXPECT_FALSE(SendOne(R"({"cmd":"sound","path":"Sound/none","file":"../../x.wav"})")["ok"]);
    // The same folder is accepted further down, once it has been named as the screenshot folder.
    EXPECT_FALSE(SendOne(json{{"cmd", "screenshot"}, {"file", (shots / "a.png").string()}}.dump())["ok"])
        << "no screenshot folder was named";
    // Without a screenshot folder a relative name is placed in the data folder.
    const json inData = SendOne(R"({"cmd":"screenshot","file":"shot.png"})");
    EXPECT_TRUE(inData["ok"]) << inData.dump();
    EXPECT_TRUE(std::filesystem::exists(folder / "shot.png"));

    engine::AutomationCommands::SetScreenshotFolder(shots);
    // Once a folder is named, relative names go there instead, while an absolute path into the
    // data folder is still accepted.
    EXPECT_TRUE(SendOne(R"({"cmd":"screenshot","file":"b.png"})")["ok"]);
    EXPECT_TRUE(std::filesystem::exists(shots / "b.png"));
    EXPECT_TRUE(SendOne(json{{"cmd", "screenshot"}, {"file", (folder / "c.png").string()}}.dump())["ok"]);
    EXPECT_FALSE(SendOne(R"({"cmd":"screenshot","file":"../x.png"})")["ok"]);
    engine::AutomationCommands::SetScreenshotFolder(std::nullopt);

    // The outside folder must still hold just the file put there at the start; a picture written
    // through the link would appear as a second name.
    EXPECT_EQ(std::vector<std::string>{"secret.txt"},
              [&] {
                  std::vector<std::string> names;
                  for (const auto& e : std::filesystem::directory_iterator(outside)) names.push_back(e.path().filename());
                  return names;
              }());
    std::filesystem::remove_all(outside);
    std::filesystem::remove_all(shots);
}

// Asking for the wrong type or a missing key is not an error: the reply is ok with a null value.
// The stored 0 and empty string must come back as they are, so that they can be told apart from
// null.
TEST_F(DriverTest, ReadsPrefsOfTheAskedTypeOnly) {
    engine::PlayerPrefs::SetInt("Coins", 0);
    engine::PlayerPrefs::SetFloat("Volume", 0.25f);
    engine::PlayerPrefs::SetString("Name", "");
    const struct {
        const char* key;
        const char* type;
        json value;
    } cases[] = {
        {"Coins", "int", 0},       {"Coins", "string", nullptr}, {"Volume", "float", 0.25},
        {"Volume", "int", nullptr}, {"Name", "string", ""},       {"Missing", "int", nullptr},
    };
    for (const auto& c : cases) {
        const json answer = SendOne(json{{"cmd", "prefs"}, {"key", c.key}, {"type", c.type}}.dump());
        EXPECT_TRUE(answer["ok"]);
        EXPECT_EQ(answer["value"], c.value) << c.key << " as " << c.type;
    }
}

TEST_F(DriverTest, FilesAreReadOnlyUnderTheDataFolder) {
    std::filesystem::create_directories(folder / "BodyJsonSave");
    std::ofstream(folder / "BodyJsonSave" / "TaoSave.json") << "[1,2]";
    // The content comes back as a string, not as parsed JSON.
    EXPECT_EQ(SendOne(R"({"cmd":"file","path":"BodyJsonSave/TaoSave.json"})")["text"], "[1,2]");
    const json missing = SendOne(R"({"cmd":"file","path":"BodyJsonSave/None.json"})");
    // A missing file inside the data folder is a valid question with null as its answer, whereas a
    // path that leaves the folder is an error.
    EXPECT_TRUE(missing["ok"]);
    EXPECT_EQ(missing["text"], nullptr);
}

TEST_F(DriverTest, FakeClockMovesWithFramesAndClockRequests) {
    const auto start = engine::WallClock::ParseIso8601("2026-03-01T08:30:00Z");
    // The clock request needs this fake clock; without one, the malformed request test expects
    // even a plain advance of 60 to be refused.
    engine::WallClock::Set(std::make_shared<engine::FakeWallClock>(start->moment, start->utcOffset, true));
    const std::int64_t t0 = engine::WallClock::UnixMilliseconds();
    const auto replies = Send({R"({"cmd":"clock","advance":86400})", R"({"cmd":"step","frames":10,"dt":0.5})",
                               R"({"cmd":"clock","advance":1e300})", R"({"cmd":"clock","advance":-1e10})",
                               R"({"cmd":"clock","advance":1e10})", R"({"cmd":"clock","advance":-1e10})"});
    ASSERT_EQ(replies.size(), 6u);
    // The advance is given in seconds and the reply in milliseconds, so 86400 becomes 86400000.
    EXPECT_EQ(replies[0]["now"], t0 + 86400000);
    EXPECT_FALSE(replies[2]["ok"]) << "beyond the year 9999";
    EXPECT_FALSE(replies[3]["ok"]) << "before 1970";
    EXPECT_TRUE(replies[4]["ok"]) << "three centuries on is still a date";
    // The refused requests leave no trace and the two large moves cancel out. What remains is the
    // day plus 10 frames of 0.5 seconds, which is 5000 milliseconds.
    EXPECT_EQ(replies[5]["now"], t0 + 86400000 + 5000);

    // A change of time zone keeps the moment; an offset no zone has changes nothing.
    const auto zones = Send({R"({"cmd":"clock","utcOffsetMinutes":540})", R"({"cmd":"clock","utcOffsetMinutes":900})",
                             R"({"cmd":"clock"})"});
    EXPECT_EQ(zones[0]["now"], replies[5]["now"]);
    EXPECT_EQ(zones[0]["utcOffsetMinutes"], 540);
    // The moment is 08:30:05 UTC, and 540 minutes are 9 hours, so the local time is 17:30:05.
    EXPECT_EQ(engine::WallClock::LocalNow().hour, 17);
    EXPECT_FALSE(zones[1]["ok"]);
    // A clock request that names neither an advance nor an offset is refused.
    EXPECT_FALSE(zones[2]["ok"]);
    EXPECT_EQ(engine::WallClock::UtcOffset().count(), 540);
}

TEST_F(DriverTest, EventsCanBeClearedAndQuitEndsTheSession) {
    engine::Analytics::Track("one");
    const auto replies = Send({
        R"({"id":1,"cmd":"events","clear":true})",
        R"({"id":2,"cmd":"events"})",
        R"({"id":3,"cmd":"quit"})",
        R"({"id":4,"cmd":"scene"})",
    });
    ASSERT_EQ(replies.size(), 3u) << "nothing runs after quit";
    // The clearing request still returns the events it removes; only the next request sees an
    // empty list.
    EXPECT_EQ(replies[0]["events"].size(), 1u);
    EXPECT_EQ(replies[1]["events"], json::array());
    EXPECT_EQ(replies[2]["id"], 3);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(DriverTest, ScreenshotWritesThePictureOfTheFrame) {
    const auto file = (folder / "shot.png").string();
    const auto replies = Send({R"({"cmd":"step"})", json{{"cmd", "screenshot"}, {"file", file}}.dump()});
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[1]["ok"]) << replies[1].dump();
    EXPECT_EQ(replies[1]["width"], 540);
    // The size only rules out an empty or cut-off file; what the picture shows is not compared.
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

}  // namespace
