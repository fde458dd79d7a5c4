/*
 * Puts a CoinUI and a DiamondUI on nodes that already have a Text and checks that the text shows
 * the balance at once and follows later changes. The displays subscribe to EventManager and must
 * leave it when destroyed.
 */
#include <gtest/gtest.h>

#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/economy/CoinUI.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

using namespace dressup;

namespace {

class BalanceDisplayTest : public dressuptest::DressupFixture {};

TEST_F(BalanceDisplayTest, ShowsTheStoredBalanceAndEveryChange) {
    DataManager::Instance().SetCoin(120);
    engine::Node* node = engine::Node::Create("CoinUI");
    auto* text = node->AddComponent<engine::Text>();
    node->AddComponent<CoinUI>();
    engine::Node* gems = engine::Node::Create("DiamondUI");
    auto* gemText = gems->AddComponent<engine::Text>();
    gems->AddComponent<DiamondUI>();
    EXPECT_EQ(text->GetText(), "120");
    EXPECT_EQ(gemText->GetText(), "0");

    auto& data = DataManager::Instance();
    data.SetCoin(data.Coin() - 20);
    data.SetDiamond(data.Diamond() + 3);
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_EQ(gemText->GetText(), "3");

    engine::Object::DestroyImmediate(node);
    // Raises the event with the coin node gone. Its text pointer is no longer valid, so the
    // subscriber count is checked instead.
    data.SetCoin(5);
    EXPECT_EQ(EventManager::Instance().CoinChangeEvent.Count(), 0u) << "a destroyed display leaves the hub";
}

}  // namespace
