/*
 * Runs purchases through the spend window and checks balances, pop-ups and the back stack. An
 * offer enters through the event hub with a price and a pointer to an IBuyBase; the buy button
 * then either spends the balance of the thing's coin type and calls OnClickBuySucceed, or opens
 * the low-balance pop-up. Both balances are set in each round, so a charge to the wrong one would
 * show.
 */
#include <gtest/gtest.h>

#include "app/loading/TextManager.h"
#include "app/views/ReturnButton.h"
#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/IBuyBase.h"
#include "dressup/wardrobe/PayController.h"
#include "dressup/wardrobe/SpendWindowBuilder.h"
#include "platform/ui/ToggleGroup.h"

using namespace dressup;

namespace {

// A buyable thing that counts what it was granted.
class Thing : public IBuyBase {
public:
    // The type decides which balance pays, Gold or Diamond.
    explicit Thing(CoinType type) : type_(type) {}
    int granted = 0;

    std::shared_ptr<engine::Sprite> BuyIcon() override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() override { return nullptr; }
    CoinType BuyType() override { return type_; }
    void OnClickBuySucceed() override { ++granted; }
    void OnClickBuyFile() override {}
    std::shared_ptr<engine::Sprite> GetMySprite() override { return nullptr; }
    // The two numbers differ so that swapped axes would show; the window is expected to scale its
    // picture to 2, 3, 1.
    engine::Vec2 GetScale() override { return {2, 3}; }

private:
    CoinType type_;
};

// The spend window built as the scene builds it, with a coin tab beside it.
class SpendWindowTest : public dressuptest::DressupFixture {
protected:
    void SetUp() override {
        pay = SpendWindowBuilder::Build(engine::Node::Create("Overlays"), nullptr);
        goldTab = engine::Node::Create("OpenGold")->AddComponent<engine::Toggle>();
        // The builder is given no coin tab here, so the test supplies one, and the low-balance
        // case can see it being switched on.
        pay->OpenGold = goldTab;
        Step();
    }
    // The text manager is a shared instance and would otherwise stay alive into the next test.
    void TearDown() override { app::TextManager::DropInstance(); }

    void Offer(int price, Thing& thing) {
        // The window gets a plain pointer, so the thing must outlive every tap on the buy button.
        EventManager::Instance().OnClickPayGrid(price, &thing);
        EXPECT_TRUE(Registered(pay->NoBuyButton)) << "the back key closes the window";
    }
    static bool Registered(const engine::Ref<engine::Button>& button) {
        return button->GetComponent<app::ReturnButton>()->IsRegistered();
    }

    PayController* pay = nullptr;
    engine::Toggle* goldTab = nullptr;
};

TEST_F(SpendWindowTest, APriceTheBalanceCannotCoverChangesNothingAndSaysSo) {
    struct Case {
        CoinType type;
        const char* says;
    };
    for (const Case& c : {Case{CoinType::Gold, "Not enough coins"}, Case{CoinType::Diamond, "Not enough diamonds"}}) {
        DataManager& data = DataManager::Instance();
        // One short of the price of 30, the closest balance that must still be refused.
        data.SetCoin(29);
        data.SetDiamond(29);
        // Switched off in every round, or the second round would pass on the first one's result.
        goldTab->SetIsOn(false);
        Thing thing(c.type);
        Offer(30, thing);
        EXPECT_EQ(pay->PriceText->GetText(), "30");
        EXPECT_EQ(pay->coinImage->GetSprite(), c.type == CoinType::Diamond ? pay->diamondSprite : pay->coinSprite);
        EXPECT_EQ(pay->showImage->GetNode()->LocalScale(), (engine::Vec3{2, 3, 1}));
        pay->BuyButton->onClick.Emit();
        EXPECT_EQ(data.Coin(), 29);
        EXPECT_EQ(data.Diamond(), 29);
        EXPECT_EQ(thing.granted, 0);
        EXPECT_TRUE(Registered(pay->BuyFailClose)) << "the low-balance pop-up closes with the back key";
        EXPECT_EQ(pay->BuyFailText->GetText(), c.says);
        EXPECT_TRUE(goldTab->IsOn()) << "the coin tab is shown";
        // Two back presses, one for the low-balance pop-up and one for the offer window still open
        // beneath it, must leave the stack empty.
        EventManager::Instance().OnAndroidReturn();
        EventManager::Instance().OnAndroidReturn();
        EXPECT_TRUE(EventManager::Instance().androidBack.empty());
    }
}

TEST_F(SpendWindowTest, ABalanceThatCoversThePriceIsSpentOnceAndGrantsTheThing) {
    for (const CoinType type : {CoinType::Gold, CoinType::Diamond}) {
        DataManager& data = DataManager::Instance();
        data.SetCoin(30);
        data.SetDiamond(30);
        Thing thing(type);
        Offer(30, thing);
        pay->BuyButton->onClick.Emit();
        // The first tap takes 30 from 30 and leaves 0. The second must neither grant again nor
        // open the low-balance pop-up, which is why a single back press below empties the stack.
        pay->BuyButton->onClick.Emit();
        EXPECT_EQ(type == CoinType::Gold ? data.Coin() : data.Diamond(), 0);
        EXPECT_EQ(type == CoinType::Gold ? data.Diamond() : data.Coin(), 30);
        EXPECT_EQ(thing.granted, 1) << "a second tap buys nothing more";
        EXPECT_FALSE(Registered(pay->NoBuyButton)) << "the window closed through the back stack";
        EXPECT_TRUE(Registered(pay->paySucedauto)) << "the success pop-up closes with the back key";
        EventManager::Instance().OnAndroidReturn();
        EXPECT_TRUE(EventManager::Instance().androidBack.empty());
    }
}

}  // namespace
