#pragma once

#include <cstdint>

#include "cathouse/core/TableRecords.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// One bundle row of the time-prop panel: so many seconds of the board's income for diamonds.
class TimePropItem {
public:
    // `row` is made from "Other/TimePropItem"; `index` counts from 1 in table order.
    TimePropItem(engine::Node* row, int index);

    // The coins the row pays, shown on its buy button.
    void SetRaward(const engine::BigInteger& reward);

    // Seconds of income a row sells: four hours for the first, i - 1 days for row i after it, as
    // its text reads.
    static std::int64_t Seconds(int index);

    int Index() const { return index_; }
    int Price() const { return price_; }
    const engine::BigInteger& Reward() const { return reward_; }
    engine::Node* Row() const { return row_.Get(); }

    // The row's purchase: diamonds for the reward shown, or the toast when they are too few.
    static void OnBuy(int index);

private:
    void Buy();

    int index_;
    PUX_TimePropObj record_;
    engine::BigInteger reward_;
    int price_ = 0;
    engine::Ref<engine::Node> row_;
    engine::Ref<engine::Text> rewardText_;
};

}  // namespace PUX_Cat
