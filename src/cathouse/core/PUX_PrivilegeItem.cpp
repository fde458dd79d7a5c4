/*
 * Drives one store row that sells a level of the buff or discount track. The constructor finds the
 * row's nodes, fills the fixed texts, works out the price and connects the click. SetCanBuy,
 * SetCantBuy and SetAlreayBuy put the row into one of three states, all through Dress, and
 * OnClickBuy takes the coins and moves the track on. Nodes are optional throughout, so a missing
 * one only loses its part of the display.
 */
#include "cathouse/core/PUX_PrivilegeItem.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <string>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// Gives null when the row, the path or the component is missing, which callers check.
template <class T>
T* At(engine::Node* row, const char* path) {
    engine::Node* node = row != nullptr ? row->Find(path) : nullptr;
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

// The effect in percent without the float's noise: 0.1 reads "10", 0.025 reads "2.5".
double Percent(float effect) { return std::round(static_cast<double>(effect) * 10000.0) / 100.0; }

// The pattern comes from the text table at run time, so it cannot be checked when compiling; one
// that does not suit the value makes fmt throw.
std::string Formatted(int number, auto value) {
    return fmt::format(fmt::runtime(PUX_DataManager::Instance().Text(number)), value);
}

void SetWords(engine::Text* text, const std::string& words) {
    if (text == nullptr) return;
    text->font = PUX_Look::LanguageFont();
    text->SetText(words);
}

// The stored level is the one on sale next, not the last one bought: buying level 3 stores 4.
int NextLevel(PrivilegeType type) { return type == PrivilegeType::Buff ? Game().BuffLv() : Game().DiscountLv(); }

}  // namespace

PUX_PrivilegeItem::PUX_PrivilegeItem(engine::Node* row, const PUX_Privilege& privilege) : record(privilege), row_(row) {
    engine::Node* buy = row != nullptr ? row->FindChild("BuyButton") : nullptr;
    if (buy != nullptr) {
        buyButton_ = buy->GetComponent<engine::Button>();
        buyImage_ = buy->GetComponent<engine::Image>();
        lockImage_ = buy->FindChild("unLock");
        coinIcon_ = buy->FindChild("icon");
    }
    priceText_ = At<engine::Text>(row, "BuyButton/price");
    statusText_ = At<engine::Text>(row, "BuyButton/cantOrAlreayTxt");

    if (engine::Text* effect = At<engine::Text>(row, "icon/Text")) effect->SetText(fmt::format("{}%", Percent(record.effectValue)));
    price = PUX_Extension::GetBigInt(record.goldPriceBase, record.goldPriceWeight);
    if (coinIcon_) coinIcon_->GetComponent<engine::RectTransform>()->SetSizeDelta({82.2f, 89.7f});
    SetWords(At<engine::Text>(row, "lv"), Formatted(record.name, record.scienceLv));
    SetWords(At<engine::Text>(row, "lv/des"), Formatted(record.doc, Percent(record.effectValue)));

    const bool buff = record.type == PrivilegeType::Buff;
    if (engine::Image* icon = At<engine::Image>(row, "icon"))
        icon->SetSprite(PUX_AssetManager::Instance().Sprite(buff ? "buff" : "discount"));
    if (buyButton_) {
        const PrivilegeType type = record.type;
        const int level = record.scienceLv;
        // Captures the type and level instead of `this`, and looks the item up at the moment of
        // the click. A level no longer in the table is ignored.
        buyButton_->onClick.Connect([type, level] {
            if (PUX_DataManager::OnClose) return;
            auto& rows = type == PrivilegeType::Buff ? PUX_DataManager::Instance().BuffDict()
                                                     : PUX_DataManager::Instance().DiscountDict();
            if (rows.contains(level)) rows.at(level)->OnClickBuy();
        });
    }
}

// The price with its coin and the status text share the button, so exactly one of them is shown.
// statusNumber is read only when canBuy is false, which is why SetCanBuy can pass 0.
void PUX_PrivilegeItem::Dress(bool canBuy, int statusNumber) {
    if (buyButton_) buyButton_->interactable = canBuy;
    if (buyImage_) {
        buyImage_->SetSprite(PUX_AssetManager::Instance().Sprite(canBuy ? "storeLock" : "storeUnlock"));
        buyImage_->raycastTarget = canBuy;
    }
    if (coinIcon_) coinIcon_->SetActive(canBuy);
    if (priceText_) {
        priceText_->GetNode()->SetActive(canBuy);
        if (canBuy) priceText_->SetText(PUX_Extension::GetString(price));
    }
    if (statusText_) {
        statusText_->GetNode()->SetActive(!canBuy);
        if (!canBuy) PUX_Look::SetText(statusText_.Get(), statusNumber);
    }
}

void PUX_PrivilegeItem::SetCanBuy() {
    Dress(true, 0);
    if (lockImage_) lockImage_->SetActive(false);
    // Moves the row to the front of the list, while the other two states send it to the back. The
    // order of calls across rows therefore decides the order on screen.
    if (row_) row_->SetAsFirstSibling();
    // The red dot is asked for only when the coins cover the price, not merely because the level
    // is next.
    if (Game().Coin() >= price) EventCenter::Broadcast(EventType::StoreRed);
}

void PUX_PrivilegeItem::SetCantBuy() {
    Dress(false, 2013);
    if (lockImage_) lockImage_->SetActive(true);
    if (row_) row_->SetAsLastSibling();
}

void PUX_PrivilegeItem::SetAlreayBuy() {
    Dress(false, 6011);
    if (lockImage_) lockImage_->SetActive(false);
    if (row_) row_->SetAsLastSibling();
}

// Returns true only when the purchase went through. A wrong level fails silently, while too few
// coins also show a tip; neither changes any data.
bool PUX_PrivilegeItem::OnClickBuy() {
    // Only the track's next level sells: an earlier one would take the effect back down.
    if (record.scienceLv != NextLevel(record.type)) return false;
    PUX_GameData& game = Game();
    if (game.Coin() < price) {
        PUX_Tips::Show(PUX_DataManager::Instance().Text(5013));
        return false;
    }
    // Worked out up front from the balance just checked, so nothing the level setters trigger can
    // alter the amount charged.
    const engine::BigInteger coins = game.Coin() - price;
    SetAlreayBuy();
    // The level moves before the coins, so the store's rows and red dots settle on the coins left.
    if (record.type == PrivilegeType::Buff) {
        // The effect is stored as a factor: 0.1 becomes 1.1 for earnings here, and 0.9 for the
        // discount below.
        game.SetEarnings(record.effectValue + 1);
        game.SetBuffLv(record.scienceLv + 1);
    } else {
        game.SetDiscountNum(1 - record.effectValue);
        game.SetDiscountLv(record.scienceLv + 1);
    }
    game.SetCoin(coins);
    return true;
}

}  // namespace PUX_Cat
