/*
 * Drives the settings panel through real taps and checks what each control changes, on screen, in
 * the stored preferences and in the running house. The tests come to the panel through
 * OpenSettings, tap a switch or button by its node path, let frames pass and then compare the face
 * shown with the value in PlayerPrefs. Where a setting has to outlast the session, the test quits
 * and enters again, so the second visit can only know it from storage. Changing the language or
 * the notation reloads the house, which is why those taps are followed by 60 frames and why nodes
 * are looked up afresh afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RecordingAds.h"
#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/AudioCtr.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "platform/device/Vibration.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/AdsController.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_DataManager;
using PUX_Cat::PUX_PanelType;

constexpr const char* kPanel = "PUX_GameManager/SetPanel/";
constexpr const char* kMusic = "PUX_GameManager/SetPanel/BG/BGPanel/videoImg/Image";
constexpr const char* kShake = "PUX_GameManager/SetPanel/BG/BGPanel/shakeImg/Image";
constexpr const char* kMain = "PUX_GameManager/MainPanel/UI/";

// Helpers for reaching the settings and reading them. Their paths start at the scene's root nodes,
// so a renamed node in the scene breaks them at run time and not at compile time.
class SetPanelTest : public CatHouseSceneFixture {
protected:
    // Opens the settings as a player does: the menu, then its settings button.
    void OpenSettings() {
        Click(std::string(kMain) + "Menu/BG/LeftButton");
        Step(20);
        Click(std::string(kMain) + "Menu/BG/Image/SetButton");
        Step(30);
        // A failed ASSERT leaves only this helper; the calling test runs on and may report further
        // failures that follow from this one.
        ASSERT_EQ(Stack().back(), PUX_PanelType::Set);
    }
    // Closes the settings, then the menu under them, by a tap beside its card.
    void CloseSettings() {
        PressBack();
        Step(40);
        // Press and release fall in different frames, so the game gets to see the pointer held
        // down before it is let go.
        engine::Input::InjectPointerDown({500, 500});
        Step();
        engine::Input::InjectPointerUp({500, 500});
        Step(20);
    }
    // Which face of a switch shows: "On", "Off", or "both"/"none" when the faces disagree.
    static std::string Face(const std::string& button) {
        const bool on = Find(button + "/On")->ActiveSelf();
        const bool off = Find(button + "/Off")->ActiveSelf();
        if (on != off) return on ? "On" : "Off";
        return on ? "both" : "none";
    }
    // Shows the hidden entry to the language box, as a layout that offers it would.
    void ShowLanguageEntry() {
        engine::Node* entry = Find(std::string(kPanel) + "BG/Grid/Lang");
        entry->SetActive(true);
        // Switching the entry on changes what the grid has to place. The layout is marked dirty
        // and given two frames, so that a later click aims at the entry's final position.
        engine::LayoutRebuilder::MarkDirty();
        Step(2);
    }
    // The price on the store's row of a cat level.
    static std::string StorePrice(int level) {
        engine::Node* rows = Find("PUX_GameManager/StorePanel/BG/commodityView/Viewport/Content");
        // Rows stand in level order from child 0, so level 3 is child 2. The text is read from the
        // node itself, which works while the store is closed.
        return rows->GetChild(level - 1)->Find("BuyButton/price")->GetComponent<engine::Text>()->GetText();
    }

    void BeforeLaunch() override {
        // Runs as part of the launch, so the recording ads are in place before any button of the
        // house can call the facade.
        if (recordAds) services::AdsController::Instance().Init(std::make_unique<apptest::RecordingAds>(ads));
    }
    // RecordingAds is built on this log and counts into it; the tests read the counts from here.
    apptest::RecordingAds::Log ads;
    // Has to be set before GoToCatHouse, because BeforeLaunch reads it during that call.
    bool recordAds = false;
};

TEST_F(SetPanelTest, TogglingMusicTwiceRestoresItsValueAndFaceAndMusicOffSilencesTheHouse) {
    GoToCatHouse();
    OpenSettings();
    EXPECT_EQ(TextOf(std::string(kPanel) + "BG/BGPanel/videoImg/Image/Off/Text"), "off");
    EXPECT_EQ(TextOf(std::string(kPanel) + "BG/BGPanel/videoImg/Image/On/On/Text"), "on");
    // With nothing stored this reads 0, which means music on; 1 means off. Keeping the value lets
    // the last check compare with what was really there before the two taps.
    const int stored = engine::PlayerPrefs::GetInt("Audio", 0);
    ASSERT_EQ(Face(kMusic), "On");
    ASSERT_TRUE(PUX_Cat::AudioCtr::_instance);
    // The source is fetched once and asked again after each tap, so the checks follow the same
    // object through off and on.
    engine::AudioSource* music = PUX_Cat::AudioCtr::_instance->music.Get();
    EXPECT_TRUE(music->Enabled());

    Click(kMusic);
    Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Audio", 0), 1);
    EXPECT_EQ(Face(kMusic), "Off");
    EXPECT_FALSE(music->Enabled());
    EXPECT_FALSE(music->IsPlaying());

    Click(kMusic);
    Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Audio", 0), stored);
    EXPECT_EQ(Face(kMusic), "On");
    EXPECT_TRUE(music->Enabled());
}

TEST_F(SetPanelTest, TheSwitchesSurviveARestartAndVibrationOffStopsTheMergeBuzz) {
    // The merges below produce cats of level 3 and level 5. With 5 already the best level, neither
    // is a new best, so no new-cat panel gets in between.
    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 5);
    engine::PlayerPrefs::SetInt("PUX_LV", 8);  // room on the board beside the gift boxes
    GoToCatHouse();
    OpenSettings();
    Click(kMusic);
    Click(kShake);
    Step();
    // The default of 1 is the opposite of the value expected, so a missing key fails the check:
    // the 0 must have been written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PUX_WengWeng", 1), 0);
    EXPECT_EQ(Face(kShake), "Off");

    Quit();
    GoToCatHouse();
    OpenSettings();
    EXPECT_EQ(Face(kMusic), "Off");
    EXPECT_EQ(Face(kShake), "Off");
    EXPECT_FALSE(PUX_Cat::AudioCtr::_instance->music->Enabled());
    CloseSettings();

    auto& board = *PUX_Cat::PUX_ItemManger::_instance;
    // Two new cats of `level` merge; gift boxes opening meanwhile do not get in the way.
    auto merge = [&](int level) {
        std::vector<PUX_Cat::PUX_Item*> pair;
        for (int k = 0; k < 2; ++k) {
            // Drops handles whose item is gone, so that front() below gives a live one.
            std::erase_if(board.DisableList, [](const auto& item) { return !item; });
            ASSERT_FALSE(board.DisableList.empty());
            // Notes the first free item just before CreateItem, counting on CreateItem to take its
            // item from the front of the list. The level check after the drag fails if it took
            // another.
            pair.push_back(board.DisableList.front().Get());
            ASSERT_TRUE(board.CreateItem(level));
        }
        // The first cat is dropped on the second, and the second is the one that carries the
        // result: two cats of level 2 leave pair[1] at level 3.
        Drag(pair[0]->GetNode()->Path() + "/Ball", pair[1]->GetNode()->Path() + "/Ball");
        Step(40);
        ASSERT_EQ(pair[1]->record.lv, level + 1);
    };
    // The pulse count is compared with this starting value, so buzzes from earlier in the process
    // do not matter.
    const int before = engine::Vibration::Pulses();
    merge(2);
    EXPECT_EQ(engine::Vibration::Pulses(), before);

    OpenSettings();
    Click(kShake);
    CloseSettings();
    // Uses level 4 so that the cat of level 3 left by the first merge cannot pair with the new
    // ones.
    merge(4);
    EXPECT_EQ(engine::Vibration::Pulses(), before + 1);
}

TEST_F(SetPanelTest, TheCurrentLanguageChangesNothingAnotherReloadsTheHouseInIt) {
    GoToCatHouse();
    OpenSettings();
    EXPECT_FALSE(Find(std::string(kPanel) + "BG/Grid/Lang")->ActiveSelf());
    EXPECT_FALSE(Find(std::string(kPanel) + "Lang")->ActiveSelf());
    ShowLanguageEntry();
    Click(std::string(kPanel) + "BG/Grid/Lang");
    Step(5);
    ASSERT_TRUE(Find(std::string(kPanel) + "Lang")->ActiveInHierarchy());
    EXPECT_EQ(TextOf(std::string(kPanel) + "Lang/BG/Text"), "Language");
    // The device speaks English and nothing was chosen: English is the current language.
    for (const auto& [button, marked] : {std::pair{"C1", false}, {"C2", false}, {"E1", true}})
        EXPECT_EQ(Find(std::string(kPanel) + "Lang/BG/" + button + "/select")->ActiveSelf(), marked) << button;

    Click(std::string(kPanel) + "Lang/BG/E1");
    Step(60);
    // A reload of the house would raise OnClose. It is still down after 60 frames, and no language
    // key was stored, so the tap on the current language did nothing.
    EXPECT_FALSE(PUX_DataManager::OnClose);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PUX_Language"));
    EXPECT_EQ(Stack().back(), PUX_PanelType::Set);

    Click(std::string(kPanel) + "Lang/BG/Close");
    Step();
    EXPECT_FALSE(Find(std::string(kPanel) + "Lang")->ActiveSelf());
    Click(std::string(kPanel) + "BG/Grid/Lang");
    Step();
    Click(std::string(kPanel) + "Lang/BG/C1");
    Step(60);
    EXPECT_EQ(engine::PlayerPrefs::GetString("PUX_Language", ""), "language_Chinese");
    EXPECT_EQ(TextOf(std::string(kMain) + "DownButtonList/StoreButton/Text"), "商店");
    EXPECT_EQ(TextOf(std::string(kPanel) + "BG/titleImg/head"), "设置");
    EXPECT_EQ(TextOf(std::string(kPanel) + "BG/Grid/privacy/Text"), "隐私政策");
    // ActiveSelf asks for the mark's own state, so this holds even though the box around it is
    // closed after the reload.
    EXPECT_TRUE(Find(std::string(kPanel) + "Lang/BG/C1/select")->ActiveSelf());
}

TEST_F(SetPanelTest, PrivacyAndAgreementGoThroughTheAdFacade) {
    recordAds = true;
    GoToCatHouse();
    OpenSettings();
    Click(std::string(kPanel) + "BG/Grid/privacy");
    Click(std::string(kPanel) + "BG/Grid/user");
    Click(std::string(kPanel) + "BG/Grid/user");
    Click(std::string(kPanel) + "BG/Grid/callme");
    Step();
    // One tap on privacy and two on the agreement give 1 and 2. The tap on the contact entry must
    // add to neither count.
    EXPECT_EQ(ads.privacyViews, 1);
    EXPECT_EQ(ads.agreementViews, 2);
    EXPECT_EQ(TextOf(std::string(kPanel) + "BG/Grid/callme/Text"), "Contact us");
}

TEST_F(SetPanelTest, TheNotationSwitchRewritesCoinsAndPricesAndSurvivesARestart) {
    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 9);  // cats up to level 5 sell for coins
    GoToCatHouse();
    EXPECT_EQ(TextOf(std::string(kMain) + "Coin/OwnCoin"), "20.00K");
    EXPECT_EQ(StorePrice(3), "1.25K");
    OpenSettings();
    const std::string row = std::string(kPanel) + "BG/Grid/notation/";
    EXPECT_EQ(TextOf(row + "Text"), "Number format");
    EXPECT_EQ(TextOf(row + "Units/Text"), "1.23K");
    EXPECT_EQ(TextOf(row + "Scientific/Text"), "1.23e3");
    EXPECT_TRUE(Find(row + "Units/select")->ActiveSelf());
    EXPECT_FALSE(Find(row + "Scientific/select")->ActiveSelf());

    Click(row + "Units");  // the notation in use: nothing happens
    Step();
    EXPECT_FALSE(PUX_DataManager::OnClose);

    Click(row + "Scientific");
    Step(60);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PUX_Notation", 0), 1);
    // The same 20000 coins that read 20.00K before are now 2.00 times ten to the fourth. The
    // store's price follows as well, although the store was never opened.
    EXPECT_EQ(TextOf(std::string(kMain) + "Coin/OwnCoin"), "2.00e4");
    EXPECT_EQ(StorePrice(3), "1.25e3");
    EXPECT_TRUE(Find(row + "Scientific/select")->ActiveSelf());

    Quit();
    GoToCatHouse();
    EXPECT_EQ(TextOf(std::string(kMain) + "Coin/OwnCoin"), "2.00e4");
    // 123456789 is 1.23456789e8, shown with two decimals as 1.23e8. The coin text follows the
    // change at once, without a frame in between.
    PUX_DataManager::Instance().GameData().SetCoin(*engine::BigInteger::Parse("123456789"));
    EXPECT_EQ(TextOf(std::string(kMain) + "Coin/OwnCoin"), "1.23e8");
}

}  // namespace
}  // namespace cathousetest
