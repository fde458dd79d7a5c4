#pragma once

#include "cathouse/core/TableRecords.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// One level of a privilege track on the store's privilege tab: its effect, its coin price and
// whether it is the level to buy now, one still to come or one already bought.
class PUX_PrivilegeItem {
public:
    // Wraps the row `row` (from "Other/privilegeItem"; null in tests without one) for `record`.
    PUX_PrivilegeItem(engine::Node* row, const PUX_Privilege& record);

    PUX_Privilege record;
    engine::BigInteger price;

    // The level to buy now; tells the store's red dot when the coins cover it. Moves the row first.
    void SetCanBuy();
    // A level after the one to buy now. Moves the row last.
    void SetCantBuy();
    // A level bought already. Moves the row last.
    void SetAlreayBuy();
    // The row's buy button: buys this level if it is the track's next one and the coins cover it.
    bool OnClickBuy();

    engine::Node* Row() const { return row_.Get(); }

private:
    void Dress(bool canBuy, int statusNumber);

    engine::Ref<engine::Node> row_;
    engine::Ref<engine::Button> buyButton_;
    engine::Ref<engine::Image> buyImage_;
    engine::Ref<engine::Text> priceText_;
    engine::Ref<engine::Text> statusText_;
    engine::Ref<engine::Node> lockImage_;
    engine::Ref<engine::Node> coinIcon_;
};

}  // namespace PUX_Cat
