#pragma once

#include <cstdint>

#include "cathouse/core/TableRecords.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

enum class MoneyType : std::int32_t { coin = 0, diamond = 1, ads = 2, lockType = 3 };

// One cat level of the store: its price, how it can be bought now, and its row of the store grid.
// The make button of the main panel buys through the same object.
class PUX_StoreCubeItem {
public:
    // Wraps the row `row` (null: no row, as in tests of the make button) for cat level `lv`.
    PUX_StoreCubeItem(engine::Node* row, int lv);

    int lv = 0;
    PUX_BallObject record;
    engine::BigInteger Price;
    engine::BigInteger undiscounted;
    int diamondPrice = 0;
    bool isFirstTime = true;
    bool lastResult = false;

    MoneyType GetMoneyType() const { return moneyType_; }
    // Also applies the current discount.
    void SetMoneyType(MoneyType type);

    // The row's buy button: a store box onto the board.
    bool OnClickStoreBuy();
    // The make button: the cat itself onto the board.
    bool OnClickBuy();
    void SetCoinType();
    void SetDiamondType();
    void SetAdsType();
    void SetUnlock();
    void OnDiscountChange(float factor);
    // Scrolls the grid so this row's line is at the top.
    void LocaTionAds(engine::RectTransform* content, float height);

private:
    bool Buy(bool storeBox);
    bool Place(bool storeBox);
    void Grow();
    void ShowPrice();

    MoneyType moneyType_ = MoneyType::lockType;
    engine::Ref<engine::Node> row_;
};

}  // namespace PUX_Cat
