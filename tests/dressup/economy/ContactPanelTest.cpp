/*
 * Drives the contact panel in the running game through taps, with a fake clock for the date. The
 * panel opens in two ways: from the button on the start view, or by itself some seconds after its
 * template is instantiated. The second way is held back by two stored choices, welcomeDay for the
 * current day and welcomeNeverTip for good. Declining or closing removes the panel node, so the
 * tests look for its absence.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "dressup/economy/ContactPanel.h"
#include "dressup/economy/EconomyFixture.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/WallClock.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DesktopOpener.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Templates.h"

namespace dressuptest {
namespace {

using namespace std::chrono;
constexpr const char* kPanel = "OverlayCanvas/Overlays/Good_Parent/contactPanel";
constexpr const char* kContent = "OverlayCanvas/Overlays/Good_Parent/contactPanel/Panel/ScrollView/Viewport/Content";
// 10 March 2027, noon UTC.
const system_clock::time_point kMarch10 = sys_days{year{2027} / 3 / 10} + hours{12};

class ContactPanelTest : public EconomyFixture {
protected:
    // The clock is set before a test starts the game, so the date is already 10 March when the
    // panel first asks for it.
    ContactPanelTest() {
        clock_ = std::make_shared<engine::FakeWallClock>(kMarch10);
        engine::WallClock::Set(clock_);
        // No browser is started for a tapped address.
        engine::DesktopOpener::SetProgram("/nonexistent/opener");
    }
    // Both settings are static and outlive the fixture; left in place, they would reach the tests
    // that follow.
    ~ContactPanelTest() override {
        engine::DesktopOpener::SetProgram(std::nullopt);
        engine::WallClock::Set(nullptr);
    }

    // Find gives null while the panel is absent, so this needs an open panel and an index below
    // the child count.
    static engine::Node* Item(int index) { return engine::SceneManager::Find(kContent)->GetChild(index); }
    static std::string TextAt(engine::Node* item, const char* child) {
        return item->Find(child)->GetComponent<engine::Text>()->GetText();
    }
    // The node alone does not tell: an automatic panel exists during its delay, before it is
    // shown. A scale of 1 marks it as visible.
    static bool PanelShown() {
        engine::Node* panel = engine::SceneManager::Find(kPanel);
        return panel != nullptr && panel->LocalScale().x == 1;
    }
    // The panel as the scene makes it by itself: it shows a few seconds later unless declined.
    static void MakeAutoPanel() {
        // Needs PlayerManager::Instance for the parent, so the game has to be running first.
        engine::Templates::Instantiate(dressup::ContactPanel::kPanelTemplate,
                                       dressup::PlayerManager::Instance->Good_Parent.Get());
    }

    // Kept here so that a test can move the date while the game runs.
    std::shared_ptr<engine::FakeWallClock> clock_;
};

// What one language should show: the name of the first contact, the tip after copying and the
// number of contacts listed.
struct LanguageCase {
    engine::SystemLanguage language;
    const char* firstName;
    const char* copyText;
    int items;
};

class ContactLanguageTest : public ContactPanelTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ContactLanguageTest, TheButtonOpensThePlayersContactsAndACopyContactCopiesItsAddress) {
    const LanguageCase& c = GetParam();
    Launch(c.language);
    // Waits for the start to finish, but for 300 steps at most, so a start that hangs ends in a
    // failed check and not in an endless loop.
    for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
    Step(5);
    Tap(std::string("ViewCanvas/Views/StartView/StartContent/OpenContactBtn"), 5);
    ASSERT_TRUE(PanelShown());
    // Contacts of other games and web contacts without an address are left out.
    ASSERT_EQ(engine::SceneManager::Find(kContent)->ChildCount(), c.items);
    EXPECT_EQ(TextAt(Item(0), "nameText"), c.firstName);

    // Overwrites an address copied by an earlier language, which would let the check below pass
    // without a copy.
    engine::Clipboard::SetText("");
    Tap(Item(0)->Find("urlNameText"), 5);
    EXPECT_EQ(engine::Clipboard::GetText(), "support@dresscat.game");
    EXPECT_EQ(TipShown(), c.copyText);
}

INSTANTIATE_TEST_SUITE_P(Languages, ContactLanguageTest,
                         ::testing::Values(LanguageCase{engine::SystemLanguage::English, "Email us",
                                                        "Copied to the clipboard", 3},
                                           LanguageCase{engine::SystemLanguage::ChineseSimplified, "客服邮箱",
                                                        "已复制到剪贴板", 3},
                                           LanguageCase{engine::SystemLanguage::ChineseTraditional, "客服信箱",
                                                        "已複製到剪貼簿", 3}));

TEST_F(ContactPanelTest, AWebContactOpensItsPageAndATwoLineAddressSitsLower) {
    Play();
    Tap(std::string("ViewCanvas/Views/StartView/StartContent/OpenContactBtn"), 5);
    // A marker: it is still there after the tap, so a web contact does not go through the copying
    // that an address contact does.
    engine::Clipboard::SetText("before");
    Tap(Item(1)->Find("urlNameText"), 5);
    EXPECT_EQ(engine::Clipboard::GetText(), "before");
    const auto y = [](int index) {
        return Item(index)->Find("urlNameText")->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(y(1), -38);
    // Item 2 has the two-line address and sits 20 units below the usual -38.
    EXPECT_FLOAT_EQ(y(2), -58);
    Tap(std::string(kPanel) + "/Panel/closeBtn", 2);
    EXPECT_EQ(engine::SceneManager::Find(kPanel), nullptr);
}

TEST_F(ContactPanelTest, NotTodayHoldsOnTheStoredDayOfTheMonthAndNeverHoldsForGood) {
    Play();
    MakeAutoPanel();
    Seconds(2.8f);
    EXPECT_FALSE(PanelShown());
    // 2.8 seconds were too few and 3.2 are enough, so the delay lies between them.
    Seconds(0.4f);
    ASSERT_TRUE(PanelShown());
    Tap(std::string(kPanel) + "/Panel/nextText", 2);
    EXPECT_EQ(engine::SceneManager::Find(kPanel), nullptr);
    // The day of the month is stored without month or year.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("welcomeDay", 0), 10);

    MakeAutoPanel();
    // Longer than the 3.2 seconds that were enough before, so an absent panel means it was held
    // back and not merely late.
    Seconds(4);
    EXPECT_EQ(engine::SceneManager::Find(kPanel), nullptr) << "declined for today";
    // 31 days after 10 March is 10 April: the day is 10 again and equals the stored one, so the
    // panel stays away.
    clock_->Set(kMarch10 + days{31});
    MakeAutoPanel();
    Seconds(4);
    EXPECT_EQ(engine::SceneManager::Find(kPanel), nullptr) << "the same day of the next month";
    // On 11 March the day 11 differs from the stored 10. The clock goes backwards here, which does
    // not matter as the day number decides.
    clock_->Set(kMarch10 + days{1});
    MakeAutoPanel();
    Seconds(4);
    ASSERT_TRUE(PanelShown()) << "another day of the month";
    Tap(std::string(kPanel) + "/Panel/neverText", 2);
    // 15 March does not match the stored 10 either, so only the lasting choice can keep the panel
    // away.
    clock_->Set(kMarch10 + days{5});
    MakeAutoPanel();
    Seconds(4);
    EXPECT_EQ(engine::SceneManager::Find(kPanel), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("welcomeNeverTip", 0), 1);
}

}  // namespace
}  // namespace dressuptest
