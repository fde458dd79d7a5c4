/*
 * Sends events in through the analytics and attribution calls and reads them back two ways: as
 * JSON lines from the log file in the data folder, and as the list held in memory. The two are
 * checked separately because they may differ. The file keeps lines of earlier runs and survives a
 * clear, while the list holds what was tracked since the last clear or reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SdkTempFolder.h"
#include "platform/core/App.h"

namespace {

using nlohmann::json;

class EventLogTest : public sdktest::SdkTempFolder {
protected:
    // Opens the file anew on each call, so it sees what is on disk at that moment. A missing file
    // gives an empty list, and a last line without a newline still counts.
    std::vector<std::string> FileLines() const {
        std::ifstream in(folder / engine::EventLog::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(EventLogTest, EachEventIsOneJsonLineWithItsProperties) {
    engine::Analytics::Track("OverSeal_load");
    // The quote and newline in the value exercise escaping: a raw newline would split this event
    // over two lines and break the count of three below.
    engine::Analytics::Track("taozhuang", {{"taozhuang", 3}, {"RoomSaveItem", "slot \"2\"\n"}, {"ratio", 0.5}});
    engine::Attribution::Init("key");
    engine::Attribution::TrackEvent("rewardAdsPersonalValue", {{"imputedValue", "0.37"}});

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // Compared as parsed JSON, so the order of keys and the spacing in the file do not matter.
    EXPECT_EQ(json::parse(lines[0]), json::parse(R"({"sdk":"analytics","name":"OverSeal_load","props":{}})"));
    EXPECT_EQ(json::parse(lines[1]), json::parse(R"({"sdk":"analytics","name":"taozhuang",
        "props":{"taozhuang":3,"RoomSaveItem":"slot \"2\"\n","ratio":0.5}})"));
    EXPECT_EQ(json::parse(lines[2]), json::parse(R"({"sdk":"attribution","name":"rewardAdsPersonalValue",
        "props":{"imputedValue":"0.37"}})"));

    const auto& events = engine::EventLog::Events();
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].ToJson(), json::parse(lines[i]));
}

TEST_F(EventLogTest, AppendsToEarlierRunsAndClearingKeepsTheFile) {
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // first event is tracked.
    std::ofstream(folder / engine::EventLog::kFileName) << R"({"sdk":"analytics","name":"earlier","props":{}})" << '\n';
    engine::Analytics::Track("now");
    engine::EventLog::Clear();
    EXPECT_TRUE(engine::EventLog::Events().empty());
    engine::Analytics::Track("later");

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(json::parse(lines[0])["name"], "earlier");
    EXPECT_EQ(json::parse(lines[2])["name"], "later");
    ASSERT_EQ(engine::EventLog::Events().size(), 1u);
    EXPECT_EQ(engine::EventLog::Events()[0].name, "later");
}

TEST_F(EventLogTest, ATornLastLineOfAKilledRunIsNotGluedToTheNextEvent) {
    // The second piece has no newline, so the file ends in the middle of a record. Plain appending
    // would give two lines, not three.
    std::ofstream(folder / engine::EventLog::kFileName) << R"({"sdk":"analytics","name":"whole","props":{}})" << '\n'
                                                       << R"({"sdk":"analytics","na)";
    engine::Analytics::Track("after");
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"({"sdk":"analytics","na)") << "the torn line stays as it was";
    EXPECT_EQ(json::parse(lines[2])["name"], "after");
}

TEST_F(EventLogTest, ALogThatLeadsOutOfTheDataFolderIsNotWritten) {
    const auto outside = folder.parent_path() / (folder.filename().string() + "-outside.jsonl");
    std::ofstream(outside) << "";
    std::filesystem::create_symlink(outside, folder / engine::EventLog::kFileName);
    engine::Analytics::Track("kept_in_memory");
    EXPECT_EQ(std::filesystem::file_size(outside), 0u);
    ASSERT_EQ(engine::EventLog::Events().size(), 1u) << "the event still reaches the script";
    // The link lives in the data folder but its target does not, so the fixture's clean-up would
    // leave this file behind.
    std::filesystem::remove(outside);
}

TEST_F(EventLogTest, AutomaticStartAndEndEventsAndUserProperties) {
    {
        // The inner scope destroys the app before the names are read, so the end event is already
        // in the list.
        engine::App app;
        engine::Analytics::Install(app);
        engine::Analytics::EnableAutoTrack(engine::Analytics::AppStart | engine::Analytics::AppEnd |
                                           engine::Analytics::AppCrash | engine::Analytics::AppInstall);
        engine::Analytics::SetUserProperties({{"Channel", "Google"}});
        engine::Analytics::SetUserProperties({{"level", 2}});
        app.Step(1.0f / 60);
    }
    EXPECT_EQ(engine::Analytics::UserProperties(), json::parse(R"({"Channel":"Google","level":2})"));
    std::vector<std::string> names;
    for (const auto& e : engine::EventLog::Events()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"app_start", "app_end"}));
}

}  // namespace
