/*
 * Tests two event sinks that can limit an event to one sending per installation, and a component
 * that opens a web page. Sinks record what they send in the shared event log under their own SDK
 * name, and Count reads it back. The marks for events already sent are kept in preferences, so
 * Relaunch closes and reopens these on the same folder to show what survives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/sdk/EventLog.h"
#include "platform/ui/Button.h"
#include "services/EventSinkMgr.h"
#include "services/JumpUrl.h"
#include "services/SocialEventSink.h"
#include "support/FakeOpener.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using services::EventSinkKind;
using services::EventSinkMgr;

// A data folder whose preferences can be closed and opened again, as a relaunch does.
class EventSinksTest : public ::testing::Test {
protected:
    EventSinksTest() {
        folder = testsupport::MakeTempFolder("dresscat-sinks");
        engine::DataFolder::SetPath(folder);
        engine::PlayerPrefs::Open(folder);
        engine::EventLog::Reset();
    }
    ~EventSinksTest() override {
        engine::EventLog::Reset();
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The log is emptied too, so counts taken afterwards cover the new launch alone. The sink
    // object is not rebuilt here; just the stored preferences and the log change.
    void Relaunch() {
        engine::PlayerPrefs::Close();
        engine::EventLog::Reset();
        engine::PlayerPrefs::Open(folder);
    }
    static int Count(const std::string& sdk, const std::string& name) {
        int count = 0;
        // Each comparison yields a bool that adds 0 or 1, and both the SDK and the full name must
        // match, so the same event sent through two sinks is counted separately.
        for (const auto& event : engine::EventLog::Events()) count += event.sdk == sdk && event.name == name;
        return count;
    }

    fs::path folder;
};

TEST_F(EventSinksTest, OnceEventsGoOutOncePerInstallationAndOthersEveryTime) {
    EventSinkMgr& sink = EventSinkMgr::Instance();
    sink.SendEvent("Remain_Start", EventSinkKind::Once);
    sink.SendEvent("Remain_Start", EventSinkKind::Once);
    // Leaving out the kind behaves like More: this call and the next one both go out, which makes
    // two.
    sink.SendEvent("PopularProduct_上衣_1203");
    sink.SendEvent("PopularProduct_上衣_1203", EventSinkKind::More);
    EXPECT_EQ(Count("sink", "Remain_Start"), 1);
    EXPECT_EQ(Count("sink", "PopularProduct_上衣_1203"), 2);

    Relaunch();
    sink.SendEvent("Remain_Start", EventSinkKind::Once);
    EXPECT_EQ(Count("sink", "Remain_Start"), 0) << "the mark outlives the launch";
    sink.SendEvent("Remain_Room", EventSinkKind::Once);
    EXPECT_EQ(Count("sink", "Remain_Room"), 1) << "each name has its own mark";
}

TEST_F(EventSinksTest, SocialSinkCarriesTextAndAmountAndKeepsItsOwnMarks) {
    engine::App app;
    auto* social = engine::Node::Create("Sinks")->AddComponent<services::SocialEventSink>();
    EXPECT_EQ(services::SocialEventSink::instance, social);
    EventSinkMgr::Instance().SendEvent("Remain_Share", EventSinkKind::Once);
    social->SendEvent("Remain_Share", EventSinkKind::Once, "look", 3);
    social->SendEvent("Remain_Share", EventSinkKind::Once, "look", 3);
    // Called without text or amount, the sink still sends an amount of 0 but leaves the text key
    // out, as the expected properties below show.
    social->SendEvent("Revenue_Reward", EventSinkKind::More);

    ASSERT_EQ(Count("social", "Remain_Share"), 1) << "the general sink's mark does not silence this one";
    for (const auto& event : engine::EventLog::Events()) {
        if (event.sdk != "social") continue;
        const nlohmann::json expected = event.name == "Remain_Share" ? nlohmann::json({{"amount", 3}, {"text", "look"}})
                                                                     : nlohmann::json({{"amount", 0}});
        EXPECT_EQ(event.props, expected) << event.name;
    }
}

// The device's opener replaced by a script that writes down what it was asked to open.
class JumpUrlTest : public EventSinksTest {
protected:
    // The base constructor has already set the folder when this is initialised, and the opener is
    // destroyed before the base destructor deletes that folder.
    testsupport::FakeOpener opener{folder / "opener"};
};

TEST_F(JumpUrlTest, OpensItsPageOnlyWhenItHasASafeAddress) {
    engine::App app;
    engine::Node* node = engine::Node::Create("JumpUrl");
    auto* button = node->AddComponent<engine::Button>();
    auto* jump = node->AddComponent<services::JumpUrl>();

    EXPECT_FALSE(jump->OpenUrl()) << "no address";
    jump->url = "file:///etc/passwd";
    EXPECT_FALSE(jump->OpenUrl());
    jump->url = "https://www.dresscat.game/more";
    // The click alone must open the page: nothing in the test connects the button to the
    // component, and no frame runs in between.
    button->onClick.Emit();
    EXPECT_EQ(opener.Opened(), "https://www.dresscat.game/more");
}

}  // namespace
