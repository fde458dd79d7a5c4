#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/SignInFixture.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/device/DesktopOpener.h"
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
    static constexpr const char* kStart = "ViewCanvas/Views/StartView/StartContent/";
    static constexpr const char* kPhotos = "ViewCanvas/Views/DressView/PhotoCanvas/";

    // A shared photo goes to no desktop program.
    EventTableTest() { engine::DesktopOpener::SetProgram("/nonexistent/opener"); }
    ~EventTableTest() override { engine::DesktopOpener::SetProgram(std::nullopt); }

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
    Tap(std::string(kStart) + "shopButton");
    for (const auto& card : dressup::ItemFactory::Instance().TaoItems) {
        if (!card || card->myTaoJsonObject->packageId != 2) continue;
        Tap(card->button->GetNode());
        WatchTheOfferedVideo();
    }
    PressBack();
    PressBack();
    // The room visited; a look saved, a head and a body photo, the body photo shared, a second
    // look slot won.
    Tap(std::string(kStart) + "roomButton");
    Seconds(1);
    PressBack();
    Tap(std::string(kStart) + "dressUpBtn");
    Seconds(2.5f);
    Tap(std::string(kWardrobe) + "SaveButton", 10);
    Tap(std::string(kWardrobe) + "HeadPhoto", 5);
    Tap(std::string(kPhotos) + "TouBG/CloseButton", 5);
    Tap(std::string(kWardrobe) + "BodyPhoto", 5);
    Tap(std::string(kPhotos) + "BodyBG/ShareButton", 5);
    Tap(std::string(kPhotos) + "BodyBG/CloseButton", 5);
    Tap(engine::SceneManager::Find("SaveItem2")->FindChild("State"), 10);
    WatchTheOfferedVideo();
    PressBack();
    PressBack();
    // A minute and a half later: the first play-time level, and an interstitial chance on the
    // next visit to the store.
    Seconds(95);
    Tap(std::string(kStart) + "shopButton");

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
        Event("sink", "Remain_Room"),
        Event("sink", "Remain_Save_Body"),
        Event("sink", "Remain_St_Head"),
        Event("sink", "Remain_St_Body"),
        Event("sink", "Remain_Share"),
        Event("attribution", "rewardAdsPersonalValue", {{"imputedValue", "0.03"}}),
        Event("analytics", "sanjian", {{"SaveItem", "2"}}),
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
