/*
 * Fills an existing StoreView in place: two balance badges, a ShopButton for each tab that has a
 * list, and one row for each exchange. The parts don't depend on each other, and each is skipped
 * when the view lacks the toggle or container it needs. The code here places nodes and sets
 * fields; showing amounts, converting and switching tabs is left to the components it adds.
 */
#include "dressup/economy/StoreEconomyBuilder.h"

#include <string>

#include "app/loading/TextManager.h"
#include "app/views/StoreView.h"
#include "app/views/UiBuild.h"
#include "dressup/economy/CoinUI.h"
#include "dressup/economy/ConvertButton.h"
#include "dressup/economy/ShopButton.h"

namespace dressup {
namespace {

namespace ui = app::ui;

constexpr int kExchangeText = 100114;
constexpr float kRowHeight = 230;

// `Display` is the component that goes on the amount's node, beside a label that starts at "0".
// `anchorX` is a fraction of the parent's width: 0.25 and 0.75 centre the two badges in its left
// and right halves.
template <class Display>
void Balance(const char* name, engine::Node* parent, float anchorX, const char* icon) {
    auto* badge = ui::Placed(name, parent, {anchorX, 0.5f}, {0, 0}, {420, 100});
    ui::Decoration(badge, ui::Art("UI/Static/panel"), ui::Translucent(ui::kWhite, 0.9f));
    ui::Decoration(ui::Placed("Icon", badge->GetNode(), {0, 0.5f}, {60, 0}, {84, 84}), ui::Art(icon));
    auto* amount = ui::Placed("Amount", badge->GetNode(), {0.5f, 0.5f}, {40, 0}, {280, 90});
    ui::Label(amount, "0", 52, ui::kInk, engine::TextAnchor::MiddleLeft);
    amount->GetNode()->AddComponent<Display>();
}

// One exchange: "diamonds -> coins" and its button.
void ExchangeRow(engine::Node* list, int index, StoreEconomyBuilder::Exchange exchange) {
    // Rows hang from the list's top edge with a margin of 20 and gaps of 24. Row 0 is centred at
    // -115 - 20 = -135, and each further row 254 lower: -389, then -643.
    const float y = -kRowHeight / 2 - 20 - static_cast<float>(index) * (kRowHeight + 24);
    auto* row = ui::Placed("Exchange" + std::to_string(index), list, {0.5f, 1}, {0, y}, {980, kRowHeight});
    engine::Node* node = row->GetNode();
    ui::Decoration(row, ui::Art("UI/Static/panel"));
    ui::Decoration(ui::Placed("Diamond", node, {0, 0.5f}, {90, 0}, {100, 100}), ui::Art("UI/Static/diamond"));
    ui::Label(ui::Placed("Diamonds", node, {0, 0.5f}, {215, 0}, {130, 90}), std::to_string(exchange.diamonds), 52, ui::kInk,
              engine::TextAnchor::MiddleLeft);
    ui::Label(ui::Placed("Arrow", node, {0, 0.5f}, {320, 0}, {70, 90}), ">", 60, ui::kInk);
    ui::Decoration(ui::Placed("Coin", node, {0, 0.5f}, {410, 0}, {100, 100}), ui::Art("UI/Static/coin"));
    ui::Label(ui::Placed("Coins", node, {0, 0.5f}, {545, 0}, {150, 90}), std::to_string(exchange.coins), 52, ui::kInk,
              engine::TextAnchor::MiddleLeft);
    const ui::Pill pill = ui::PillButton("ConvertButton", node, {1, 0.5f}, {-160, 0}, {280, 110}, engine::Color::White(), 44);
    pill.label->SetText(app::TextManager::Instance()(kExchangeText, pill.label));
    auto* convert = pill.button->GetNode()->AddComponent<ConvertButton>();
    // The button converts the same numbers the labels show, since both come from `exchange`.
    convert->diamondNum = exchange.diamonds;
    convert->coinNum = exchange.coins;
}

// ShopButton looks for the Toggle on its own node, so it is added to the tab's node and not to the
// list. A missing tab or list leaves the pair unlinked.
void TabShows(const engine::Ref<engine::Toggle>& tab, engine::Node* list) {
    if (!tab || list == nullptr) return;
    tab->GetNode()->AddComponent<ShopButton>()->SelectButtons.emplace_back(list);
}

}  // namespace

void StoreEconomyBuilder::Build(app::StoreView& store) {
    if (engine::Node* balances = store.balances.Get()) {
        Balance<CoinUI>("CoinUI", balances, 0.25f, "UI/Static/coin");
        Balance<DiamondUI>("DiamondUI", balances, 0.75f, "UI/Static/diamond");
    }
    TabShows(store.shopToggle, store.shopScroll ? store.shopScroll->GetNode() : nullptr);
    TabShows(store.roomToggle, store.roomScroll ? store.roomScroll->GetNode() : nullptr);
    TabShows(store.goldToggle, store.goldList.Get());
    // The rows follow kExchanges in order, so a new entry there gets its own row; the height of
    // the list is not set here.
    if (engine::Node* list = store.goldList.Get())
        for (int i = 0; i < static_cast<int>(std::size(kExchanges)); ++i) ExchangeRow(list, i, kExchanges[i]);
}

}  // namespace dressup
