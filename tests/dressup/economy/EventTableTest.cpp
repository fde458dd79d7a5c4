#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/SignInFixture.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/EventLog.h"

namespace dressuptest {
namespace {

using namespace std::chrono;
using nlohmann::json;

// Every event a player's first two launches send, in order, with the channel and properties the
// Parts give them: a scripted session compared line by line against the table.
class EventTableTest : public SignInFixture {
protected:
    static std::vector<json> Logged() {
        std::vector<json> events;
        for (const auto& event : engine::EventLog::Events()) events.push_back(event.ToJson());
        return events;
    }
    static json Event(const char* sdk, const char* name, json props = json::object()) {
        return {{"sdk", sdk}, {"name", name}, {"props", std::move(props)}};
    }
    void WatchTheOfferedVideo() {
        Tap(dressup::AdsTipWindow::Instance->WatchVideoBtn->GetNode(), 3);
        Seconds(kVideoSeconds + 0.3f);
    }
};

TEST_F(EventTableTest, AScriptedSessionSendsTheEventsOfTheTables) {
    Now(Local(local_days{year{2026} / March / 1} + 10h));
    Play();
    EXPECT_EQ(engine::Analytics::UserProperties().value("Channel", ""), "Google");
    AwaitTime();
    Seconds(6);
    // Today's sign-in, then a top and a suit won with videos.
    Collect();
    PressBack();
    dressup::BodySmallItem* top = FirstLockedTop();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->MyDataFormJson->dressupID, 1205);
    Tap(top->GetNode());
    WatchTheOfferedVideo();
    PressBack();
    PressBack();
    Tap(std::string("ViewCanvas/Views/StartView/StartContent/shopButton"));
    for (const auto& card : dressup::ItemFactory::Instance().TaoItems) {
        if (!card || card->myTaoJsonObject->packageId != 2) continue;
        Tap(card->button->GetNode());
        WatchTheOfferedVideo();
    }
    PressBack();
    PressBack();
    // A minute and a half later: the first play-time level, and an interstitial chance on the
    // next visit to the store.
    Seconds(95);
    Tap(std::string("ViewCanvas/Views/StartView/StartContent/shopButton"));

    const std::vector<json> firstLaunch = {
        Event("analytics", "app_start"),
        Event("analytics", "OverSeal_load"),
        Event("analytics", "GameEvent_FirstEnter"),
        Event("sink", "Remain_Start"),
        Event("attribution", "day_1_start", {{"up", "1"}}),
        Event("sink", "PopularProduct_上衣_1205"),
        Event("attribution", "rewardAdsPersonalValue", {{"imputedValue", "0.01"}}),
        Event("analytics", "GameEvent_FirstWatchAds"),
        Event("analytics", "sanjian", {{"sanjian_shangyi", "8_1205"}}),
        Event("attribution", "rewardAdsPersonalValue", {{"imputedValue", "0.02"}}),
        Event("analytics", "taozhuang", {{"taozhuang", "2"}}),
        Event("attribution", "af_level_achieved", {{"af_level", "1"}}),
        Event("attribution", "time_level_1", {{"up", "1"}}),
        Event("attribution", "IntersdAdsPersonalValue", {{"imputedValue", "0.01"}}),
    };
    EXPECT_EQ(Logged(), firstLaunch);

    // The same day again: only the loading's own event; every once-only event stays quiet.
    Play();
    AwaitTime();
    Seconds(6);
    EXPECT_EQ(Logged(), (std::vector<json>{Event("analytics", "app_start"), Event("analytics", "OverSeal_load")}));
}

}  // namespace
}  // namespace dressuptest
