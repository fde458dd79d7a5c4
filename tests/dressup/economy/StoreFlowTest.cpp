/*
 * Plays the store through taps, from the start view to the balances shown there. One test unlocks
 * a suit with a rewarded video, wears it and restarts the game; the other exchanges diamonds for
 * coins, first with enough and then with too few. Both check the game data as well as which
 * windows are open, because each purchase also moves the player between windows.
 */
#include <gtest/gtest.h>

#include "app/loading/TextManager.h"
#include "app/views/StoreView.h"
#include "dressup/data/DataManager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/EconomyFixture.h"
#include "dressup/economy/RewardWindow.h"
#include "dressup/wardrobe/PayController.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/ui/Text.h"

namespace {

using dressup::TaoItem;

constexpr const char* kStart = "ViewCanvas/Views/StartView/StartContent/";
constexpr const char* kTabs = "OverlayCanvas/Overlays/StoreView/StorePanel/Tabs/";

class StoreFlowTest : public dressuptest::EconomyFixture {
protected:
    void OpenStore() {
        Tap(std::string(kStart) + "shopButton");
        // A failed ASSERT returns from this helper only, so the calling test would still run on
        // with the store shut.
        ASSERT_TRUE(app::ViewMamager::instance->StoreView_->IsOpen());
    }
    // The card belongs to the current launch, so look it up again after each Play. Empty entries
    // in the list are skipped.
    static TaoItem* CardOf(int packageId) {
        for (const auto& card : dressup::ItemFactory::Instance().TaoItems)
            if (card && card->myTaoJsonObject->packageId == packageId) return card.Get();
        return nullptr;
    }
    // A missing label gives an empty string, so the comparison fails with a readable message
    // instead of a null access.
    static std::string StartViewShows(const char* balance) {
        engine::Node* amount = engine::SceneManager::Find(std::string(kStart) + balance + "/Amount");
        return amount ? amount->GetComponent<engine::Text>()->GetText() : "";
    }
};

TEST_F(StoreFlowTest, ASuitUnlocksAfterItsVideoAndIsWornInOneTapFromTheStore) {
    Play();
    OpenStore();
    TaoItem* card = CardOf(2);
    ASSERT_NE(card, nullptr);
    // One video is watched below, which unlocks the suit only if a single video is its whole
    // price.
    ASSERT_EQ(card->myTaoJsonObject->AdvUnlockNum, 1);
    Tap(card->button->GetNode());
    ASSERT_TRUE(dressup::AdsTipWindow::Instance->IsOpen());
    Tap(dressup::AdsTipWindow::Instance->WatchVideoBtn->GetNode(), 3);
    // The extra 0.3 seconds leave time for the reward to be handled after the video ends.
    Seconds(kVideoSeconds + 0.3f);
    EXPECT_TRUE(card->IsOwned());
    ASSERT_TRUE(dressup::RewardWindow::Current()->IsOpen());
    PressBack();
    EXPECT_TRUE(app::ViewMamager::instance->StoreView_->IsOpen()) << "the back key closed the reward window only";

    Tap(card->dressButton->GetNode());
    // A suit is a group of items, and wearing it means that each one of them is on the doll.
    for (const int id : card->myTaoJsonObject->group.itemId) EXPECT_TRUE(DollWears(id)) << id;
    PressBack();
    EXPECT_FALSE(app::ViewMamager::instance->StoreView_->IsOpen());
    Step(30);
    EXPECT_EQ(app::ViewMamager::instance->StartGameView_->CurruntView, app::ViewType::Dress)
        << "leaving the store after wearing a suit shows the dressing view";

    Play();
    card = CardOf(2);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsOwned()) << "still owned after a restart";
    EXPECT_FALSE(card->watchAdsButton->ActiveSelf());
}

TEST_F(StoreFlowTest, DiamondsExchangeForCoinsThroughTheSpendWindow) {
    Play();
    dressup::DataManager::Instance().SetDiamond(60);
    OpenStore();
    Tap(std::string(kTabs) + "OpenGold");
    Tap(std::string("OverlayCanvas/Overlays/StoreView/StorePanel/goldList/Exchange0/ConvertButton"));
    EXPECT_FALSE(app::ViewMamager::instance->StoreView_->IsOpen()) << "the exchange closes the store";
    dressup::PayController* pay = dressup::PayController::_instance.Get();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->PriceText->GetText(), "10");
    Tap(pay->BuyButton->GetNode());
    // The price of 10 taken from 60 diamonds leaves 50. The start view is read as well, so a
    // balance that changes without its label being refreshed fails the test.
    EXPECT_EQ(dressup::DataManager::Instance().Coin(), 500);
    EXPECT_EQ(dressup::DataManager::Instance().Diamond(), 50);
    EXPECT_EQ(StartViewShows("CoinUI"), "500");
    EXPECT_EQ(StartViewShows("DiamondUI"), "50");
    PressBack();
    // Once the windows are closed no back handler may remain, or a later back press would go to a
    // window that is already gone.
    EXPECT_TRUE(dressup::EventManager::Instance().androidBack.empty());

    // Too few diamonds: nothing happens but a word why.
    dressup::DataManager::Instance().SetDiamond(5);
    OpenStore();
    Tap(std::string(kTabs) + "OpenGold");
    Tap(std::string("OverlayCanvas/Overlays/StoreView/StorePanel/goldList/Exchange0/ConvertButton"), 5);
    EXPECT_EQ(TipShown(), app::TextManager::Instance()(100107));
    // Unlike the paid exchange above, a refused one leaves the store open.
    EXPECT_TRUE(app::ViewMamager::instance->StoreView_->IsOpen());
    EXPECT_EQ(dressup::DataManager::Instance().Coin(), 500);
}

}  // namespace
