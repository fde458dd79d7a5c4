/*
 * Builds the store's two lists, keeps their rows in step with the game state and switches between
 * the tabs. Create stores the row objects in PUX_DataManager's maps, where the buy handlers also
 * find them, and subscribes to the events; OnInit applies the state of the moment, and later
 * events reapply the part they concern. ApplyStates derives each cat row's payment kind from the
 * highest level reached, and OnPriviegeChange sorts and restyles the privilege rows. Scrolling is
 * switched a moment after the panel is shown or hidden.
 */
#include "cathouse/core/PUX_StorePanel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_PrivilegeItem.h"
#include "cathouse/core/PUX_StoreCubeItem.h"
#include "platform/io/Templates.h"
#include "platform/ui/Image.h"

namespace PUX_Cat {
namespace {

engine::Node* NodeOf(const engine::Ref<engine::Button>& button, const char* path) {
    return button ? button->GetNode()->Find(path) : nullptr;
}

void Shown(engine::Node* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}

void TabText(const engine::Ref<engine::Button>& tab, int number) {
    // The word appears twice in a tab, on its face and on the cover of the unselected state, so
    // both are set together.
    for (const char* path : {"selectText", "unselect/unselectText"}) {
        engine::Node* node = NodeOf(tab, path);
        PUX_Look::SetText(node != nullptr ? node->GetComponent<engine::Text>() : nullptr, number);
    }
}

using PrivilegeRows = std::map<int, std::unique_ptr<PUX_PrivilegeItem>>;

// Runs `state` on every row of the track whose level passes `chosen`.
template <class Chosen>
void EachRow(PrivilegeRows& rows, Chosen chosen, void (PUX_PrivilegeItem::*state)()) {
    for (auto& [level, row] : rows)
        if (chosen(level)) (row.get()->*state)();
}

}  // namespace

void PUX_StorePanel::Create() {
    PopPanel::Create();
    EnableScrolling(false);
    if (commodityButton) commodityButton->onClick.Connect(this, [this] { ShowTab(true); });
    if (privilegeButton) privilegeButton->onClick.Connect(this, [this] { ShowTab(false); });
    auto& data = PUX_DataManager::Instance();
    const int count = static_cast<int>(data.BallTable().size());
    for (int level = 1; level <= count; ++level) {
        // Without a content node the row is null, but the object is still made, because the main
        // panel's make button buys through it. Levels are taken to run from 1 to the size of the
        // table.
        engine::Node* row = content ? engine::Templates::Instantiate("Prefabs/Other/StoreCubeItem", content->GetNode()) : nullptr;
        data.StoreCubeList()[level] = std::make_unique<PUX_StoreCubeItem>(row, level);
    }
    BuildPrivilegeRows();
    // Each listener added here needs its counterpart in OnDestroy, with the same event and bound
    // method, or the event would go on calling a destroyed panel.
    EventCenter::AddListener(EventType::CubeMaxChange, CallBack<int>::Bind<&PUX_StorePanel::OnCubeMax>(this));
    EventCenter::AddListener(EventType::Discount, CallBack<float>::Bind<&PUX_StorePanel::OnDiscount>(this));
    EventCenter::AddListener(EventType::PriviegeMaxChange, CallBack<int, int>::Bind<&PUX_StorePanel::OnPriviegeChange>(this));
    EventCenter::AddListener(EventType::StoreRed, CallBack<>::Bind<&PUX_StorePanel::OnStoreRed>(this));
    EventCenter::AddListener(EventType::CoinChange, CallBack<std::string>::Bind<&PUX_StorePanel::OnCoin>(this));
}

void PUX_StorePanel::BuildPrivilegeRows() {
    auto& data = PUX_DataManager::Instance();
    engine::Node* list = privilegeContent ? privilegeContent->GetNode() : nullptr;
    for (const PUX_Privilege& privilege : data.PrivilegeList()) {
        const bool buff = privilege.type == PrivilegeType::Buff;
        // An unknown type has to be dropped here, since the choice below only asks about Buff and
        // would file it under discounts.
        if (!buff && privilege.type != PrivilegeType::Discount) {
            spdlog::warn("privilege level {} has no track {}", privilege.scienceLv, static_cast<int>(privilege.type));
            continue;
        }
        auto& rows = buff ? data.BuffDict() : data.DiscountDict();
        // A level listed twice keeps its first row, so no row is left without its object.
        if (rows.contains(privilege.scienceLv)) {
            spdlog::warn("privilege level {} of track {} is listed twice", privilege.scienceLv, buff ? "Buff" : "Discount");
            continue;
        }
        engine::Node* row = list != nullptr ? PUX_AssetManager::Instance().Instantiate("Other/privilegeItem", list) : nullptr;
        // Named after its track and level, so scripts find each row by path.
        if (row != nullptr) row->SetName((buff ? "buffItem" : "discountItem") + std::to_string(privilege.scienceLv));
        rows[privilege.scienceLv] = std::make_unique<PUX_PrivilegeItem>(row, privilege);
    }
}

void PUX_StorePanel::OnDestroy() {
    PopPanel::OnDestroy();
    auto remove = [](EventType event, const auto& handler) {
        if (EventCenter::HasListeners(event)) EventCenter::RemoveListener(event, handler);
    };
    remove(EventType::CubeMaxChange, CallBack<int>::Bind<&PUX_StorePanel::OnCubeMax>(this));
    remove(EventType::Discount, CallBack<float>::Bind<&PUX_StorePanel::OnDiscount>(this));
    remove(EventType::PriviegeMaxChange, CallBack<int, int>::Bind<&PUX_StorePanel::OnPriviegeChange>(this));
    remove(EventType::StoreRed, CallBack<>::Bind<&PUX_StorePanel::OnStoreRed>(this));
    remove(EventType::CoinChange, CallBack<std::string>::Bind<&PUX_StorePanel::OnCoin>(this));
}

void PUX_StorePanel::OnInit() {
    PopPanel::OnInit();
    TabText(commodityButton, 2047);
    TabText(privilegeButton, 2048);
    auto& game = PUX_DataManager::Instance().GameData();
    // The events only report changes, so the starting levels have to be read from the game data.
    ApplyStates(game.CubeMaxLv());
    OnPriviegeChange(game.BuffLv(), game.DiscountLv());
}

void PUX_StorePanel::OnCubeMax(int m) { ApplyStates(m); }

void PUX_StorePanel::OnDiscount(float factor) {
    for (auto& [level, row] : PUX_DataManager::Instance().StoreCubeList()) row->OnDiscountChange(factor);
}

void PUX_StorePanel::OnCoin(std::string /*shown*/) {
    auto& game = PUX_DataManager::Instance().GameData();
    // The text passed along is not needed: the levels stay the same, but whether the coins cover
    // the next one may have changed, and with it the red dot.
    OnPriviegeChange(game.BuffLv(), game.DiscountLv());
}

void PUX_StorePanel::OnPriviegeChange(int buffLv, int discountLv) {
    // Cleared before the rows are updated, because SetCanBuy may light it again; clearing it
    // afterwards would lose that signal.
    Shown(NodeOf(privilegeButton, "red"), false);
    auto& data = PUX_DataManager::Instance();
    PrivilegeRows& buffs = data.BuffDict();
    PrivilegeRows& discounts = data.DiscountDict();
    // The order of these calls is the order on screen, as each state method moves its row to the
    // front or the end. With four levels per track, buffLv 3 and discountLv 2, the list ends as
    // discount 2, buff 3, buff 4, discounts 3 and 4, buffs 1 and 2, discount 1. Once a track's
    // level is past its last row, nothing is left to buy there and all its rows count as bought.
    if (buffs.contains(buffLv)) buffs.at(buffLv)->SetCanBuy();
    if (discounts.contains(discountLv)) discounts.at(discountLv)->SetCanBuy();
    EachRow(buffs, [buffLv](int level) { return level > buffLv; }, &PUX_PrivilegeItem::SetCantBuy);
    EachRow(discounts, [discountLv](int level) { return level > discountLv; }, &PUX_PrivilegeItem::SetCantBuy);
    EachRow(buffs, [buffLv](int level) { return level < buffLv; }, &PUX_PrivilegeItem::SetAlreayBuy);
    EachRow(discounts, [discountLv](int level) { return level < discountLv; }, &PUX_PrivilegeItem::SetAlreayBuy);
}

void PUX_StorePanel::OnStoreRed() { Shown(NodeOf(privilegeButton, "red"), true); }

void PUX_StorePanel::ShowTab(bool commodity) {
    if (commodityView) commodityView->SetActive(commodity);
    if (privilegeView) privilegeView->SetActive(!commodity);
    for (const auto& [tab, selected] : {std::pair{commodityButton, commodity}, std::pair{privilegeButton, !commodity}}) {
        if (!tab) continue;
        // The unselected tab's own picture turns transparent while its "unselect" cover is shown
        // in its place.
        if (auto* image = tab->GetNode()->GetComponent<engine::Image>()) image->SetAlpha(selected ? 1.0f : 0.0f);
        Shown(NodeOf(tab, "unselect"), !selected);
    }
}

void PUX_StorePanel::ApplyStates(int m) {
    auto& rows = PUX_DataManager::Instance().StoreCubeList();
    const int last = static_cast<int>(rows.size());
    auto each = [&](int from, int to, void (PUX_StoreCubeItem::*state)()) {
        // Clamped to the existing levels, so a range that runs past the end or is empty changes
        // nothing.
        for (int level = std::max(1, from); level <= std::min(to, last); ++level)
            if (rows.contains(level)) (rows.at(level).get()->*state)();
    };
    if (m <= 5) {
        each(1, 1, &PUX_StoreCubeItem::SetCoinType);
        each(2, last, &PUX_StoreCubeItem::SetUnlock);
        return;
    }
    if (m == 6 || m == 7) {
        // For m = 6, levels 1 and 2 cost coins, 3 and 4 diamonds, and 5 onwards are locked.
        each(1, m - 4, &PUX_StoreCubeItem::SetCoinType);
        each(m - 3, m - 2, &PUX_StoreCubeItem::SetDiamondType);
        each(m - 1, last, &PUX_StoreCubeItem::SetUnlock);
        return;
    }
    // For m = 10, levels 1 to 6 cost coins except 5, which takes a video, 7 and 8 cost diamonds,
    // and 9 onwards are locked. At 16 the video row steps back one more, so m = 15 and m = 16 both
    // give level 10.
    const int adsRow = m >= 16 ? m - 6 : m - 5;
    each(1, m - 4, &PUX_StoreCubeItem::SetCoinType);
    // Has to follow the coin pass, whose range includes this level and would otherwise overwrite
    // it.
    each(adsRow, adsRow, &PUX_StoreCubeItem::SetAdsType);
    each(m - 3, m - 2, &PUX_StoreCubeItem::SetDiamondType);
    each(m - 1, last, &PUX_StoreCubeItem::SetUnlock);
    if (rows.contains(adsRow)) rows.at(adsRow)->LocaTionAds(content.Get(), 430);
}

void PUX_StorePanel::OnShown() {
    for (auto& [level, row] : PUX_DataManager::Instance().StoreCubeList()) {
        if (row->GetMoneyType() != MoneyType::ads) continue;
        // ApplyStates makes at most one video row, so the search stops at the first. The 430 is a
        // cell's height of 400 plus the 30 gap between lines.
        row->LocaTionAds(content.Get(), 430);
        break;
    }
    engine::Ref<PUX_StorePanel> self(this);
    auto scroll = [self] {
        // Checked again when the delay ends: a panel hidden within the 0.3 seconds keeps its
        // scrolling off.
        if (self && self->IsShown()) self->EnableScrolling(true);
    };
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->DelayCall(0.3f, scroll);
}

void PUX_StorePanel::OnHidden() {
    engine::Ref<PUX_StorePanel> self(this);
    auto stop = [self] {
        // The reverse case: if the panel was opened again during the delay, this late call must
        // not switch off its scrolling.
        if (self && !self->IsShown()) self->EnableScrolling(false);
    };
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->DelayCall(0.3f, stop);
}

void PUX_StorePanel::EnableScrolling(bool enabled) {
    if (commodityScroll) commodityScroll->SetEnabled(enabled);
    if (privilegeScroll) privilegeScroll->SetEnabled(enabled);
}

}  // namespace PUX_Cat
