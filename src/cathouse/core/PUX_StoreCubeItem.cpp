/*
 * Prices, dresses and sells one cat level. The constructor rebuilds the coin price from the table
 * record and the saved purchase count; the Set...Type methods and SetUnlock then choose the
 * payment kind, restyle the row and apply the current discount. Both buy buttons end in Buy, which
 * wants a free cell, checks the funds, places the item and only then takes coins or diamonds.
 * `undiscounted` carries the growing base price and `Price` is what coin buyers are charged, so a
 * discount does not feed into later growth.
 */
#include "cathouse/core/PUX_StoreCubeItem.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

#include "app/views/Palette.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/AudioCtr.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsController.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }
PUX_DataManager& Data() { return PUX_DataManager::Instance(); }

engine::Node* Child(const engine::Ref<engine::Node>& row, const char* path) { return row ? row->Find(path) : nullptr; }

engine::Text* TextAt(const engine::Ref<engine::Node>& row, const char* path) {
    engine::Node* node = Child(row, path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ImageAt(const engine::Ref<engine::Node>& row, const char* path) {
    engine::Node* node = Child(row, path);
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

void Show(const engine::Ref<engine::Node>& row, const char* path, bool shown) {
    if (engine::Node* node = Child(row, path)) node->SetActive(shown);
}

// Also cleans the board's list: empty references are erased first, otherwise one of them would
// count as a free cell. Without a board there is no free cell.
bool FreeCell() {
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    if (board == nullptr) return false;
    std::erase_if(board->DisableList, [](const auto& item) { return !item; });
    return !board->DisableList.empty();
}


}  // namespace

PUX_StoreCubeItem::PUX_StoreCubeItem(engine::Node* row, int catLevel) : lv(catLevel), row_(row) {
    const auto found = Data().BallTable().find(catLevel);
    if (found != Data().BallTable().end()) record = found->second;
    undiscounted = PUX_Extension::GetBigInt(record.goldPriceBase, record.goldPriceWeight);
    Price = undiscounted;
    diamondPrice = record.diamondPrice;
    if (engine::Image* cube = ImageAt(row_, "Cube")) cube->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(record.plan)));
    if (engine::Text* levelText = TextAt(row_, "LvText")) levelText->SetText(fmt::format("LV.{}", lv));
    if (engine::Text* name = TextAt(row_, "Cube/cubeName")) PUX_Look::SetText(name, record.name);
    if (engine::Node* buy = Child(row_, "BuyButton")) {
        if (auto* button = buy->GetComponent<engine::Button>()) {
            const int level = lv;
            // Captures the level instead of `this` and looks the row up at the click, so a click
            // after the row object was dropped, or while the game is closing, does nothing.
            button->onClick.Connect([level] {
                auto& rows = PUX_DataManager::Instance().StoreCubeList();
                if (!PUX_DataManager::OnClose && rows.contains(level)) rows.at(level)->OnClickStoreBuy();
            });
        }
    }
    const int bought = Game().GetNumBuyLv(lv);
    // Only the number of purchases is saved, not the price, so growth is replayed: after 3
    // purchases the index is applied three times in turn to the base price. The step has to stay
    // the same as in Grow, or the price would jump on the next start.
    for (int i = 0; i < bought; ++i) undiscounted = PUX_Extension::GetIndexValue(record.index, undiscounted);
    Price = undiscounted;
    ShowPrice();
    // A new day renews the level's one-time free coin offer. This must come before the flag is
    // read below, or this object would keep yesterday's value.
    if (PUX_FrontCanvas::GetIsNewDay()) Game().SetIsFirstTime(lv, 1);
    isFirstTime = Game().GetIsFirstTime(lv);
}

void PUX_StoreCubeItem::SetMoneyType(MoneyType type) {
    // Set first, because OnDiscountChange and ShowPrice both branch on it.
    moneyType_ = type;
    OnDiscountChange(Game().DiscountNum());
}

void PUX_StoreCubeItem::ShowPrice() {
    engine::Text* price = TextAt(row_, "BuyButton/price");
    if (price == nullptr) return;
    switch (moneyType_) {
        case MoneyType::coin: price->SetText(PUX_Extension::GetString(Price)); break;
        case MoneyType::diamond: price->SetText(std::to_string(diamondPrice)); break;
        case MoneyType::ads: PUX_Look::SetText(price, 2003); break;
        case MoneyType::lockType: price->SetText(""); break;
    }
}

void PUX_StoreCubeItem::OnDiscountChange(float factor) {
    // The badge belongs to coin rows alone, and a factor of 1 or more means no reduction.
    if (moneyType_ != MoneyType::coin || factor >= 1) {
        Show(row_, "discount", false);
        ShowPrice();
        return;
    }
    Show(row_, "discount", true);
    if (engine::Text* text = TextAt(row_, "discount/Text")) {
        text->font = PUX_Look::LanguageFont();
        // The factor is the share still to pay: 0.75 gives 100 - 75, shown as 25%. Rounding down
        // the share rounds the shown discount up, so 0.755 also reads 25%.
        text->SetText(fmt::format("{}%\n{}", 100 - static_cast<int>(std::floor(factor * 100)), Data().Text(6012)));
    }
    // Worked out from `undiscounted`, not from `Price`, so repeated calls with the same factor do
    // not stack.
    Price = PUX_Extension::GetIndexValue(factor, undiscounted);
    ShowPrice();
}

// Raises the base price by one purchase and then applies the running discount again, since the new
// `Price` starts without it.
void PUX_StoreCubeItem::Grow() {
    undiscounted = PUX_Extension::GetIndexValue(record.index, undiscounted);
    Price = undiscounted;
    OnDiscountChange(Game().DiscountNum());
}

namespace {

// The look of a row's buy button in each state.
void Dress(const engine::Ref<engine::Node>& row, MoneyType type) {
    const bool locked = type == MoneyType::lockType;
    if (engine::Node* buy = Child(row, "BuyButton")) {
        if (auto* button = buy->GetComponent<engine::Button>()) button->interactable = !locked;
        if (auto* image = buy->GetComponent<engine::Image>()) {
            image->SetEnabled(!locked);
            image->SetSprite(PUX_AssetManager::Instance().Sprite(locked ? "storeUnlock" : "storeLock"));
        }
    }
    Show(row, "BuyButton/icon", !locked);
    Show(row, "BuyButton/unLock", locked);
    Show(row, "Cube/mask", locked);
    Show(row, "BuyButton/price", !locked);
    // The names follow the order of MoneyType, and lockType (3) would index past the three
    // entries, so the locked case must stay excluded here.
    if (engine::Image* icon = ImageAt(row, "BuyButton/icon"); icon != nullptr && !locked) {
        const char* names[] = {"coin", "diamond", "ads"};
        icon->SetSprite(PUX_AssetManager::Instance().Sprite(names[static_cast<int>(type)]));
    }
    if (engine::Image* cube = ImageAt(row, "Cube"))
        cube->color = locked ? app::ui::kLockedCat : engine::Color::White();
}

}  // namespace

void PUX_StoreCubeItem::SetCoinType() {
    Dress(row_, MoneyType::coin);
    if (engine::Text* name = TextAt(row_, "Cube/cubeName")) PUX_Look::SetText(name, record.name);
    SetMoneyType(MoneyType::coin);
}

void PUX_StoreCubeItem::SetDiamondType() {
    Dress(row_, MoneyType::diamond);
    if (engine::Text* name = TextAt(row_, "Cube/cubeName")) PUX_Look::SetText(name, record.name);
    SetMoneyType(MoneyType::diamond);
}

void PUX_StoreCubeItem::SetAdsType() {
    Dress(row_, MoneyType::ads);
    if (engine::Text* name = TextAt(row_, "Cube/cubeName")) PUX_Look::SetText(name, record.name);
    SetMoneyType(MoneyType::ads);
}

// Puts the row into its locked look: the button stops responding, the cat is darkened and a
// caption replaces its name. The other three state methods write the name again for that reason.
void PUX_StoreCubeItem::SetUnlock() {
    Dress(row_, MoneyType::lockType);
    if (engine::Text* name = TextAt(row_, "Cube/cubeName")) PUX_Look::SetText(name, 6014);
    SetMoneyType(MoneyType::lockType);
}

void PUX_StoreCubeItem::LocaTionAds(engine::RectTransform* content, float height) {
    if (content != nullptr) content->SetAnchoredPosition({0, static_cast<float>((lv - 1) / 3) * height});
}

bool PUX_StoreCubeItem::Place(bool storeBox) {
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    if (board == nullptr) return false;
    return storeBox ? board->CreateStoreItem(lv) : board->CreateItem(lv);
}

bool PUX_StoreCubeItem::OnClickStoreBuy() { return Buy(true); }

bool PUX_StoreCubeItem::OnClickBuy() {
    // A locked level is not bought, shows no tip and leaves the last result as it was.
    if (moneyType_ == MoneyType::lockType) return lastResult;
    return Buy(false);
}

bool PUX_StoreCubeItem::Buy(bool storeBox) {
    // Asked before the payment kind is looked at, so a full board stops the purchase before a
    // video starts or funds are checked.
    if (!FreeCell()) {
        PUX_Tips::Show(Data().Text(6010));
        return lastResult = false;
    }
    switch (moneyType_) {
        case MoneyType::ads: {
            if (!storeBox) return lastResult = Place(false);
            const int level = lv;
            // The box is placed in the callback, so the result returned below tells whether the ad
            // call succeeded, not whether a box arrived. The callback keeps only the level and
            // fetches the board again, because the board may have filled up or gone by then; that
            // is why it can show the full-board tip itself.
            const bool shown = services::AdsController::Instance().PlayStimulateAds(
                [level] {
                    if (PUX_DataManager::OnClose) return;
                    services::AnalyticsEvents::Events(services::EventTypeId::ads_StoreBuyBall, std::to_string(level));
                    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
                    if (board == nullptr || !board->CreateStoreItem(level)) PUX_Tips::Show(PUX_DataManager::Instance().Text(6010));
                },
                "ads_StoreBuyBall");
            if (!shown) PUX_Tips::Show(Data().Text(2056));
            return lastResult = shown;
        }
        case MoneyType::diamond:
            if (Game().Diamond() < diamondPrice) {
                PUX_Tips::Show(Data().Text(6009));
                return lastResult = false;
            }
            // Placing comes before paying, so a failed placement costs no diamonds. The coin case
            // keeps the same order.
            if (!Place(storeBox)) return lastResult = false;
            Game().SetDiamond(Game().Diamond() - diamondPrice);
            return lastResult = true;
        case MoneyType::coin:
            if (Game().Coin() < Price) {
                // The first shortage opens the free coin panel instead of the tip. The flag is
                // cleared here and in the saved data, so later shortages show the tip until a new
                // day renews it.
                if (isFirstTime) {
                    isFirstTime = false;
                    Game().SetIsFirstTime(lv, 0);
                    PanelController::Instance().GotoPanel(PUX_PanelType::FreeCoin);
                } else {
                    PUX_Tips::Show(Data().Text(5013));
                }
                return lastResult = false;
            }
            if (!Place(storeBox)) return lastResult = false;
            Game().SetNumBuyLv(lv);
            // Must run before Grow, which overwrites `Price` with the next purchase's price. The
            // count saved above and the one Grow step go together, as the constructor replays that
            // count.
            Game().SetCoin(Game().Coin() - Price);
            Grow();
            if (!storeBox) {
                PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
                AudioCtr::Effect("cat" + std::to_string(board ? board->Random(1, 4) : 1), 0.3f);
            }
            return lastResult = true;
        case MoneyType::lockType: return lastResult = false;
    }
    return lastResult = false;
}

}  // namespace PUX_Cat
