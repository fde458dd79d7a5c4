/*
 * Tests the analytics events sent for retention days, watched ads and play time, along with the
 * date text the retention check stores. Launch plays one session: it sets the fake clock, builds a
 * new App with the component and runs frames until the session length is used up. Preferences stay
 * open in the fixture between sessions, so counters and login dates carry over as they would on a
 * device. The tests then read the shared event log through Sent and SentNames, which filter by
 * name prefix and keep the order of sending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/WallClock.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/EventLog.h"
#include "services/AdScheduleMgr.h"
#include "services/AttributionEvents.h"
#include "services/DateTimeText.h"
#include "services/MonoHelper.h"
#include "support/TempFolder.h"

using services::AttributionEvents;
using namespace std::chrono;

namespace {

constexpr float kFrame = 0.5f;
// 2026-12-01 10:00:00, local time = UTC.
const system_clock::time_point kFirstLaunch = sys_days{year{2026} / 12 / 1} + hours{10};

// A player's device: a fresh data folder and a fake wall clock; each launch boots the component.
class AttributionEventsTest : public ::testing::Test {
protected:
    // The folder, preferences and clock are global to the process, so they must be in place before
    // a launch builds the component. The resets drop events and service state that an earlier test
    // may have left.
    AttributionEventsTest() {
        folder = testsupport::MakeTempFolder("dresscat-attr");
        engine::DataFolder::SetPath(folder);
        engine::PlayerPrefs::Open(folder);
        engine::EventLog::Reset();
        engine::Attribution::Reset();
        clock = std::make_shared<engine::FakeWallClock>(kFirstLaunch);
        engine::WallClock::Set(clock);
    }
    // Preferences are closed before their folder is deleted. Passing an error code makes a failed
    // delete report there instead of throwing out of the destructor.
    ~AttributionEventsTest() override {
        engine::WallClock::Set(nullptr);
        engine::EventLog::Reset();
        engine::Attribution::Reset();
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Starts the game `daysAfterFirst` days after the first launch and plays `seconds` in the scene.
    void Launch(double daysAfterFirst, float seconds = 6) {
        clock->Set(kFirstLaunch + duration_cast<system_clock::duration>(duration<double, days::period>{daysAfterFirst}));
        engine::App app;
        engine::Node::Create("AttributionEvents")->AddComponent<AttributionEvents>();
        app.RunFrames(static_cast<int>(seconds / kFrame), kFrame);
    }

    // Matching is by prefix, so a name ending in a number also matches longer numbers that begin
    // with it: new_user_ads_5 would find new_user_ads_50 too.
    static std::vector<engine::LoggedEvent> Sent(const std::string& prefix) {
        std::vector<engine::LoggedEvent> found;
        for (const auto& event : engine::EventLog::Events())
            if (event.name.starts_with(prefix)) found.push_back(event);
        return found;
    }
    static std::vector<std::string> SentNames(const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& event : Sent(prefix)) names.push_back(event.name);
        return names;
    }

    std::filesystem::path folder;
    std::shared_ptr<engine::FakeWallClock> clock;
};

TEST_F(AttributionEventsTest, StartConfiguresTheServiceAndChecksRetentionAfterFiveSeconds) {
    {
        engine::App app;
        engine::Node::Create("AttributionEvents")->AddComponent<AttributionEvents>();
        app.RunFrames(1, kFrame);
        EXPECT_TRUE(engine::Attribution::IsInitialised());
        EXPECT_FALSE(engine::Attribution::CollectsDeviceIds());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AttributionFirstStart"), 1);
        // Nine frames make 4.5 seconds, just short of the wait; the four after them bring the
        // total to 6.5 seconds, past it.
        app.RunFrames(8, kFrame);
        EXPECT_TRUE(SentNames("day_").empty());
        app.RunFrames(4, kFrame);
        ASSERT_EQ(SentNames("day_"), std::vector<std::string>{"day_1_start"});
        EXPECT_EQ(Sent("day_")[0].props, (nlohmann::json{{"up", "1"}}));
    }
    // The last digit of the seconds is left open, so any first login from 10:00:00 to 10:00:09
    // passes.
    EXPECT_TRUE(engine::PlayerPrefs::GetString("firstLogin").starts_with("2026-12-01 10:00:0"));
}

TEST_F(AttributionEventsTest, RetentionDayOfEachLaunch) {
    // The day number is the count of whole 24-hour periods since the first launch, plus one. A
    // launch after 2.9 days falls on 4 December, three dates later, yet reports day 3 because just
    // two full days have passed. Day 7 is the last one reported, so launches after seven or eight
    // days add nothing.
    struct Case {
        const char* name;
        std::vector<double> launchDays;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"first launch", {0}, {"day_1_start"}},
        {"same date relaunch", {0, 0.25}, {"day_1_start"}},
        {"three days later", {0, 3}, {"day_1_start", "day_4_start"}},
        {"twice on day four", {0, 3, 3.1}, {"day_1_start", "day_4_start"}},
        {"whole days only", {0, 2.9}, {"day_1_start", "day_3_start"}},
        {"each day once", {0, 1, 2, 1.5}, {"day_1_start", "day_2_start", "day_3_start"}},
        {"six days later", {0, 6}, {"day_1_start", "day_7_start"}},
        {"seven days later", {0, 7}, {"day_1_start"}},
        {"eight days later", {0, 8}, {"day_1_start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Login dates and sent marks live in the preferences, so wiping them along with the log
        // turns every case into a new installation.
        engine::PlayerPrefs::DeleteAll();
        engine::EventLog::Clear();
        for (double day : c.launchDays) Launch(day);
        EXPECT_EQ(SentNames("day_"), c.expected);
    }
}

TEST_F(AttributionEventsTest, UnreadableLoginDatesCountAsMissing) {
    engine::PlayerPrefs::SetString("lastLogin", "yesterday");
    Launch(0);
    EXPECT_EQ(SentNames("day_"), std::vector<std::string>{"day_1_start"});
    // The launch replaces the unreadable text with a date that can be parsed, so the next launch
    // has a valid one to compare with.
    EXPECT_TRUE(services::DateTimeText::Parse(engine::PlayerPrefs::GetString("lastLogin")).has_value());

    // Month 13 cannot be parsed, so this launch counts as a first one again. Day 1 was already
    // sent, so the log stays as it was; a readable first date two days back would have added
    // day_3_start.
    engine::PlayerPrefs::SetString("firstLogin", "2026-13-01 10:00:00");
    Launch(2);
    EXPECT_EQ(SentNames("day_"), std::vector<std::string>{"day_1_start"});
}

TEST(DateTimeText, ParsesOnlyItsOwnForm) {
    const engine::LocalDateTime moment{.year = 2026, .month = 2, .day = 28, .hour = 23, .minute = 5, .second = 9};
    const std::string text = services::DateTimeText::Format(moment);
    EXPECT_EQ(text, "2026-02-28 23:05:09");
    const auto back = services::DateTimeText::Parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(services::DateTimeText::Format(*back), text);
    // The rejected texts include a 29 February in a year that is not a leap year, an hour and a
    // minute out of range, trailing text, a missing time and another field order.
    for (const char* bad : {"", "2026-02-29 10:00:00", "2026-02-28 24:00:00", "2026-02-28 10:00:00 extra",
                            "2026-02-28", "30/12/2026 03:45:00", "2026-02-28 10:61:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(services::DateTimeText::Parse(bad).has_value());
    }
}

// The imputed value is the running count times 0.01, sent as text without trailing zeros, so the
// tenth ad gives 0.1 and not 0.10. The 37 rewarded ads pass the marks of 5 and 10 first, and the
// ten interstitials after them add no second event for either mark.
TEST_F(AttributionEventsTest, AdvertCountsSendImputedValuesAndNewUserEventsOnce) {
    for (int i = 0; i < 37; ++i) AttributionEvents::WatchRewardAdsFinish();
    for (int i = 0; i < 10; ++i) AttributionEvents::WatchIntersAdsFinish();

    const auto rewarded = Sent("rewardAdsPersonalValue");
    ASSERT_EQ(rewarded.size(), 37u);
    const std::pair<int, const char*> values[] = {{1, "0.01"}, {5, "0.05"}, {10, "0.1"}, {37, "0.37"}};
    // Counts start at 1 and the list at 0, so the event for ad 37 is element 36.
    for (const auto& [count, text] : values) EXPECT_EQ(rewarded[count - 1].props["imputedValue"], text) << count;
    const auto inters = Sent("IntersdAdsPersonalValue");
    ASSERT_EQ(inters.size(), 10u);
    EXPECT_EQ(inters[9].props["imputedValue"], "0.1");

    EXPECT_EQ(SentNames("new_user_ads_"), (std::vector<std::string>{"new_user_ads_5", "new_user_ads_10"}));
    EXPECT_EQ(Sent("new_user_ads_5")[0].props, (nlohmann::json{{"up", "1"}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rewardAdsCount"), 37);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IntersAdsCount"), 10);
}

TEST_F(AttributionEventsTest, InterstitialChanceCountsOnlyWhenTheCoolDownIsOver) {
    engine::App app;
    // The flag is set by hand here, which tests the gate without playing through the cool-down.
    services::MonoHelper::Instance()->CanPlayChaP = false;
    services::AdScheduleMgr::ChaPing();
    EXPECT_TRUE(Sent("IntersdAdsPersonalValue").empty());
    services::MonoHelper::Instance()->CanPlayChaP = true;
    services::AdScheduleMgr::ChaPing();
    EXPECT_EQ(Sent("IntersdAdsPersonalValue").size(), 1u);
}

TEST_F(AttributionEventsTest, PlayTimeOverSessionsReachesEachLevelOnce) {
    // The 30 seconds over let the last whole minute complete, and they are not carried into the
    // next session. The three sessions give 25 + 25 + 15 = 65 minutes, where adding up the
    // leftovers would give at least 66.
    Launch(0, 5 + 25 * 60 + 30);
    Launch(0.1, 5 + 25 * 60 + 30);
    // Fifty minutes over two sessions are not enough for level 8; the third session takes the
    // total past it.
    EXPECT_TRUE(Sent("time_level_8").empty());
    Launch(0.2, 5 + 15 * 60 + 30);

    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalMins"), 65);
    EXPECT_EQ(SentNames("time_level_"),
              (std::vector<std::string>{"time_level_1", "time_level_2", "time_level_3", "time_level_4",
                                        "time_level_5", "time_level_6", "time_level_7", "time_level_8"}));
    const auto levels = Sent("af_level_achieved");
    ASSERT_EQ(levels.size(), 8u) << "each level reports once";
    EXPECT_EQ(levels[0].props, (nlohmann::json{{"af_level", "1"}}));
    EXPECT_EQ(levels[7].props, (nlohmann::json{{"af_level", "8"}}));
    EXPECT_EQ(Sent("time_level_8")[0].props, (nlohmann::json{{"up", "1"}}));
}

TEST_F(AttributionEventsTest, CountersStopAtTheirLimitInsteadOfTurningNegative) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // The counters start at the largest int, so one more increment would overflow. The session of
    // 126 seconds holds two full minutes, which makes the play-time counter try to grow as well.
    for (const char* key : {"totalMins", "rewardAdsCount", "IntersAdsCount"}) engine::PlayerPrefs::SetInt(key, kMax);
    Launch(0, 5 + 60 * 2 + 1);
    AttributionEvents::WatchRewardAdsFinish();
    AttributionEvents::WatchIntersAdsFinish();
    for (const char* key : {"totalMins", "rewardAdsCount", "IntersAdsCount"})
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key), kMax) << key;
}

}  // namespace
