#include <gtest/gtest.h>

#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/CoinCollectReward.h"
#include "dressup/economy/EconomyFixture.h"
#include "dressup/economy/RewardWindow.h"
#include "dressup/wardrobe/PayController.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/ui/Text.h"
#include "support/LookScreens.h"
#include "support/ScreenProblems.h"

namespace {

using engine::SystemLanguage;

constexpr const char* kStore = "OverlayCanvas/Overlays/StoreView/StorePanel/";

// The store, the offer, reward and spend windows in each language on a phone and a tablet. The
// pictures are kept for a look; the test checks that every word on them is there.
class EconomyLookTest : public dressuptest::EconomyFixture {
protected:
    void LookAt(SystemLanguage language, const std::string& tag) {
        for (const auto& shown : testsupport::kLookScreens) {
            SCOPED_TRACE(tag + " " + shown.name);
            screenWidth = shown.width;
            screenHeight = shown.height;
            Launch(language);
            for (int i = 0; i < 300 && !dressup::PlayerManager::isAppear; ++i) Step();
            ASSERT_TRUE(dressup::PlayerManager::isAppear);
            const std::string suffix = "_" + tag + "_" + shown.name + ".png";
            dressup::DataManager::Instance().SetDiamond(60);
            // The gain's coins have landed before the store opens.
            Seconds(2);

            Tap(std::string("ViewCanvas/Views/StartView/StartContent/shopButton"));
            ExpectWords(kStore);
            Look("store_outfits" + suffix);
            Tap(std::string(kStore) + "Tabs/roomToggle");
            Look("store_rooms" + suffix);
            Tap(std::string(kStore) + "Tabs/OpenGold");
            Look("store_coins" + suffix);

            // On the phone suit 3 takes two videos, the first paying the coin bonus; the tablet (same
            // player) unlocks suit 2 with one.
            const int packageId = shown.width == 540 ? 3 : 2;
            Tap(std::string(kStore) + "Tabs/Shop");
            dressup::TaoItem* card = nullptr;
            for (const auto& made : dressup::ItemFactory::Instance().TaoItems)
                if (made && made->myTaoJsonObject->packageId == packageId) card = made.Get();
            ASSERT_NE(card, nullptr);
            for (int video = 0; video < card->myTaoJsonObject->AdvUnlockNum; ++video) {
                Tap(card->button->GetNode());
                ExpectWords("OverlayCanvas/Overlays/AdsTipWindow");
                if (video == 0) {
                    Look("offer_suit" + suffix);
                }
                Tap(dressup::AdsTipWindow::Instance->WatchVideoBtn->GetNode(), 3);
                Seconds(kVideoSeconds + 0.3f);
                if (!dressup::CoinCollectReward::Instance->IsOpen()) continue;
                ExpectWords("OverlayCanvas/Overlays/CoinCollectReward");
                Look("coin_bonus" + suffix);
                Tap(dressup::CoinCollectReward::Instance->RewardBtn->GetNode());
            }
            ASSERT_TRUE(dressup::RewardWindow::Current()->IsOpen());
            ExpectWords("OverlayCanvas/Overlays/RewardWindow");
            Look("reward_suit" + suffix);
            PressBack();

            Tap(std::string(kStore) + "Tabs/OpenGold");
            Tap(std::string(kStore) + "goldList/Exchange0/ConvertButton");
            ExpectWords("OverlayCanvas/Overlays/PayController");
            Look("spend" + suffix);
        }
    }

    // Every label under `path` that is on screen holds words.
    static void ExpectWords(const std::string& path) {
        engine::Node* root = engine::SceneManager::Find(path);
        ASSERT_NE(root, nullptr) << path;
        for (auto* text : root->GetComponentsInChildren<engine::Text>())
            EXPECT_FALSE(text->GetText().empty()) << text->GetNode()->Path();
    }
};

TEST_F(EconomyLookTest, English) { LookAt(SystemLanguage::English, "en"); }
TEST_F(EconomyLookTest, SimplifiedChinese) { LookAt(SystemLanguage::ChineseSimplified, "zh-Hans"); }
TEST_F(EconomyLookTest, TraditionalChinese) { LookAt(SystemLanguage::ChineseTraditional, "zh-Hant"); }

}  // namespace
