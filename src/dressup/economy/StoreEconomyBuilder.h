#pragma once

namespace app {
class StoreView;
}

namespace dressup {

// Fills the store's economy: the coin and diamond balances, the tabs' behaviour and the list of
// diamond-to-coin exchanges.
class StoreEconomyBuilder {
public:
    struct Exchange {
        int diamonds;
        int coins;
    };
    static constexpr Exchange kExchanges[] = {{10, 500}, {50, 3000}, {100, 7000}};

    static void Build(app::StoreView& store);
};

}  // namespace dressup
