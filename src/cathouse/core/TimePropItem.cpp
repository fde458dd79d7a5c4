/*
 * Fills one row of the time-prop panel from the table record at its index and carries out its
 * purchase. The constructor sets icon, texts and price and starts the reward at 0; SetRaward then
 * gives the coins, and Buy pays exactly the amount last set. A click carries only the index: OnBuy
 * searches the data manager's rows for it, so a row can be bought only while it is in that list.
 */
#include "cathouse/core/TimePropItem.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <iterator>
#include <string>

#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace PUX_Cat {
namespace {

constexpr std::int64_t kFourHours = 4 * 3600;
constexpr std::int64_t kDay = 24 * 3600;

template <class T>
T* PartOf(engine::Node* row, const char* path) {
    // A missing child or component gives null, which the callers test, so an incomplete row still
    // shows its other parts.
    engine::Node* node = row->Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

// The text of `number` with the row's count of days; the text as it stands when it is no format.
std::string DaysText(int number, int days) {
    const std::string format = PUX_DataManager::Instance().Text(number);
    try {
        return fmt::format(fmt::runtime(format), days);
    } catch (const fmt::format_error&) {
        spdlog::error("the cat-house text {} is no format for a number of days: \"{}\"", number, format);
        return format;
    }
}

void SetWords(engine::Text* text, int number, int index) {
    if (text == nullptr) return;
    text->font = PUX_Look::LanguageFont();
    // Row 1 sells hours, so its text is used as it stands; row 3 has 2 put into its format.
    text->SetText(index == 1 ? PUX_DataManager::Instance().Text(number) : DaysText(number, index - 1));
}

}  // namespace

TimePropItem::TimePropItem(engine::Node* row, int index) : index_(index), row_(row) {
    const auto& table = PUX_DataManager::Instance().TimePropTable();
    // The i-th row in table order, so ids with gaps still give one row each.
    if (index >= 1 && index <= static_cast<int>(table.size()))
        record_ = std::next(table.begin(), index - 1)->second;
    else
        spdlog::error("the time-prop table has no row {}", index);
    // Without a node nothing is shown, the price stays 0 and no button is connected.
    if (!row) return;
    if (auto* icon = PartOf<engine::Image>(row, "icon")) {
        icon->SetSprite(PUX_AssetManager::Instance().Sprite(record_.iconname));
        // The native size is taken only from a sprite that was found; otherwise the image is
        // switched off.
        if (icon->GetSprite())
            icon->SetNativeSize();
        else
            icon->SetEnabled(false);
    }
    SetWords(PartOf<engine::Text>(row, "Text1"), record_.text1, index);
    SetWords(PartOf<engine::Text>(row, "Text2"), record_.text2, index);
    price_ = record_.diamond;
    if (auto* price = PartOf<engine::Text>(row, "BuyButton/diamond/Text")) price->SetText(std::to_string(price_));
    rewardText_ = PartOf<engine::Text>(row, "BuyButton/coin/Text");
    SetRaward(0);
    // The handler captures the index and not this object, so it holds no pointer to the item.
    if (auto* button = PartOf<engine::Button>(row, "BuyButton")) button->onClick.Connect(row, [index] { OnBuy(index); });
}

void TimePropItem::SetRaward(const engine::BigInteger& reward) {
    reward_ = reward;
    if (rewardText_) rewardText_->SetText(PUX_Extension::GetString(reward_));
}

// Index 1 or less gives 14400; index 3 gives 2 * 86400 = 172800.
std::int64_t TimePropItem::Seconds(int index) { return index <= 1 ? kFourHours : kDay * (index - 1); }

void TimePropItem::OnBuy(int index) {
    if (PUX_DataManager::OnClose) return;
    for (auto& row : PUX_DataManager::Instance().TimePropDict())
        if (row->Index() == index) {
            row->Buy();
            return;
        }
}

void TimePropItem::Buy() {
    PUX_GameData& game = PUX_DataManager::Instance().GameData();
    // A balance equal to the price is enough.
    if (game.Diamond() < price_) {
        PUX_Tips::Show(PUX_DataManager::Instance().Text(6009));
        return;
    }
    game.SetDiamond(game.Diamond() - price_);
    game.SetCoin(game.Coin() + reward_);
    // Both balances have changed by now, so without a front canvas only this call is skipped.
    if (PUX_FrontCanvas::_instance) PUX_FrontCanvas::_instance->CollectCoin(nullptr);
}

}  // namespace PUX_Cat
