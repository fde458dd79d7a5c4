/*
 * Builds the board's cells, opens them by player level, fills free ones with cats or gift boxes,
 * and pays income on a timer. Awake has to create the cells before the first Unlock, which works
 * through that list. ActiveList feeds the income sum and DisableList supplies the next cell to
 * fill; the cells report their own moves between the two through Occupied, Freed and Forget.
 * Income runs from the cats' base coins through IncomeFactor to the balance, and the resulting
 * rate is broadcast for display. Drag ghosts and effects are reused by switching their nodes off
 * and on.
 */
#include "cathouse/core/PUX_ItemManger.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "app/views/Palette.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/Tool.h"
#include "platform/core/Time.h"
#include "platform/io/Templates.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

template <class List>
bool Contains(const List& list, const PUX_Item* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.Get() == item; });
}

// Dead references go along with the item, so passing nullptr purges only those and leaves live
// entries in place.
template <class List>
void Remove(List& list, const PUX_Item* item) {
    std::erase_if(list, [item](const auto& entry) { return !entry || entry.Get() == item; });
}

}  // namespace

void PUX_ItemManger::Awake() {
    _instance = this;
    EventCenter::AddListener(EventType::LvUp, CallBack<int>::Bind<&PUX_ItemManger::OnLvUp>(this));
    EventCenter::AddListener(EventType::SurpriseNum, CallBack<int>::Bind<&PUX_ItemManger::OnSurpriseNum>(this));
    auto& assets = PUX_AssetManager::Instance();
    surprise1 = assets.Sprite("surprise1");
    surprise2 = assets.Sprite("surprise2");
    surprise3 = assets.Sprite("surprise3");
    surprise4 = assets.Sprite("surprise4");
    if (engine::Node* grand = GetNode()->Parent() ? GetNode()->Parent()->Parent() : nullptr) {
        deleteIcon_ = grand->Find("UI/DownButtonList/DeleteIcon");
        if (deleteIcon_) deleteSq_ = Tool::instance().ShowDelete(deleteIcon_.Get(), 1.15f, 0.3f, engine::Ease::InOutSine);
    }
    for (int i = 0; i < PUX_Const::BigGridSum; ++i) {
        engine::Node* cell = engine::Templates::Instantiate("Prefabs/Other/Cell", GetNode());
        if (cell == nullptr) return;
        // Named by index, so a script or a test can point at one cell.
        cell->SetName("Cell" + std::to_string(i));
        cells.emplace_back(cell);
    }
    Unlock(Game().Lv());
    // The first payment comes one full interval after Awake, not at once.
    InvokeRepeating(static_cast<float>(PUX_Const::AutoAddSec), static_cast<float>(PUX_Const::AutoAddSec),
                    [this] { AutoAddCoin(); });
    Layout();
    for (int i = 0; i < 5; ++i) CreateImage(nullptr)->GetNode()->SetActive(false);
}

void PUX_ItemManger::Start() {
    // Called for its SecChange broadcast, so the rate shows before the first payment; the returned
    // income is not needed here.
    GetAllCoin();
    // Random includes both ends, hence the - 1: compoundMax itself is never drawn.
    RandomAdsUpLvSum = Random(PUX_Const::compoundMix, PUX_Const::compoundMax - 1);
}

void PUX_ItemManger::OnDestroy() {
    if (EventCenter::HasListeners(EventType::LvUp))
        EventCenter::RemoveListener(EventType::LvUp, CallBack<int>::Bind<&PUX_ItemManger::OnLvUp>(this));
    if (EventCenter::HasListeners(EventType::SurpriseNum))
        EventCenter::RemoveListener(EventType::SurpriseNum, CallBack<int>::Bind<&PUX_ItemManger::OnSurpriseNum>(this));
    // Cleared only while it still points here, so a newer board that has already registered itself
    // keeps its place.
    if (_instance == this) _instance = nullptr;
}

void PUX_ItemManger::Layout() {
    auto* rect = GetNode()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    // Width over height picks the margins: 1080 x 2400 gives 0.45 and the tall-screen values, 1080
    // x 1920 gives 0.5625 and the defaults. A height of 0 counts as 0.5.
    const float r = engine::Screen::height > 0 ? static_cast<float>(engine::Screen::width) / engine::Screen::height : 0.5f;
    float top = -669, bottom = 613;
    if (r < 0.5f) {
        top = -679;
        bottom = 633;
    }
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMax({0, top});
    rect->SetOffsetMin({0, bottom});
    if (PUX_DataManager::Instance().GameData().IsGuide()) return;
    engine::Node* grand = GetNode()->Parent() != nullptr ? GetNode()->Parent()->Parent() : nullptr;
    engine::Node* guideCat = grand != nullptr ? grand->Find("UI/GuideBall") : nullptr;
    auto* guideRect = guideCat != nullptr ? guideCat->GetComponent<engine::RectTransform>() : nullptr;
    if (guideRect == nullptr) return;
    float guideTop = -942, guideBottom = 340;
    if (r < 0.5f) {
        guideTop = -1052;
        guideBottom = 259;
    } else if (r == 0.5f) {
        guideTop = -1066;
        guideBottom = 383.3f;
    }
    guideRect->SetOffsetMax({0, guideTop});
    guideRect->SetOffsetMin({0, guideBottom});
}

// Goes through the cells from 0 on each call, so repeating a level does no more than refresh them.
// It only opens cells: a lower level closes none.
void PUX_ItemManger::Unlock(int level) {
    // The table may ask for more cells than were built, so the count is capped at the list's size.
    const int open = std::min(OpenCells(level), static_cast<int>(cells.size()));
    for (int i = 0; i < open; ++i) {
        engine::Node* cell = cells[static_cast<std::size_t>(i)].Get();
        if (cell == nullptr) continue;
        cell->SetActive(true);
        if (engine::Node* lock = cell->FindChild("unLock")) lock->SetActive(false);
        if (engine::Node* background = cell->FindChild("Cell(Clone)")) background->SetActive(true);
        if (engine::Node* itemNode = cell->FindChild("Item")) {
            if (engine::Node* picture = itemNode->FindChild("Ball")) picture->SetActive(true);
            if (engine::Node* badge = itemNode->FindChild("Image")) badge->SetActive(true);
            // A cell showing a box is left out, because Lock() reloads the saved content and joins
            // the lists anew.
            if (auto* item = itemNode->GetComponent<PUX_Item>(); item != nullptr && !item->IsSurprise()) item->Lock();
        }
    }
}

int PUX_ItemManger::OpenCells(int level) {
    auto& levels = PUX_DataManager::Instance().LvTable();
    const auto found = levels.find(level);
    if (found != levels.end()) return found->second.CheckNum;
    // Levels keep rising after the table ends; the cells opened by then stay open.
    if (!levels.empty() && level > levels.rbegin()->first) return levels.rbegin()->second.CheckNum;
    // An empty table, or a level it lacks at or below its last one, opens no cells, and the loop
    // in Unlock does nothing.
    return 0;
}

void PUX_ItemManger::OnLvUp(int level) { Unlock(level); }

void PUX_ItemManger::OnSurpriseNum(int count) {
    // count bounds the loop even when SetInsSurprise places nothing, as while the highest cat is
    // level 1; otherwise it ends early once the free cells run out.
    for (int i = 0; i < count && !DisableList.empty(); ++i) DisableList.front()->SetInsSurprise(surprise2);
}

bool PUX_ItemManger::CreateItem(int lv) {
    // Dead references are purged first because front() is used below without a check.
    Remove(DisableList, nullptr);
    if (DisableList.empty()) return false;
    DisableList.front()->SetLv(lv);
    return true;
}

bool PUX_ItemManger::CreateStoreItem(int lv) {
    Remove(DisableList, nullptr);
    if (DisableList.empty()) return false;
    DisableList.front()->SetInsStoreSurprise(lv, surprise1);
    return true;
}

engine::BigInteger PUX_ItemManger::GetOfflineAllCoin() {
    // The sum is rebuilt from zero on each call and stays in allAddCoin, where GetAllCoin picks it
    // up.
    allAddCoin = 0;
    for (const auto& item : ActiveList)
        if (item) allAddCoin += item->GetCoin();
    return allAddCoin;
}

std::int32_t PUX_ItemManger::IncomeFactor() {
    auto& game = Game();
    // For earnings 1.5, five-fold 5 and speed 2 the product is 1500, which means fifteen times the
    // base coins.
    const float product = game.Earnings() * 100.0f * static_cast<float>(game.EarningsTemp()) * game.Speed();
    // Infinity or NaN cannot be turned into an integer, so it yields a factor of 0 and therefore
    // no income.
    if (!std::isfinite(product)) return 0;
    // In floats 2.1 x 100 is 209.99998: a hair's tolerance keeps the whole percent that was bought.
    const double nudged = std::trunc(static_cast<double>(product) + 1e-3);
    // The limits lie just inside the 32-bit range (about 2.147e9), since casting a larger double
    // would be undefined.
    return static_cast<std::int32_t>(std::clamp(nudged, -2.0e9, 2.0e9));
}

engine::BigInteger PUX_ItemManger::GetAllCoin() {
    GetOfflineAllCoin();
    // Multiplying before dividing keeps the hundredths: 7 coins at factor 150 give 1050 / 100 =
    // 10, while 150 / 100 first would leave 7.
    const engine::BigInteger income = allAddCoin * IncomeFactor() / 100;
    EventCenter::Broadcast<std::string>(EventType::SecChange, PUX_Extension::GetString(income));
    return income;
}

void PUX_ItemManger::AutoAddCoin() {
    if (PUX_DataManager::OnClose) return;
    // The 3 is the number of seconds paid per tick. The timer takes its interval from AutoAddSec,
    // so the two must agree for the balance to grow at the rate shown.
    Game().SetCoin(Game().Coin() + GetAllCoin() * 3);
}

void PUX_ItemManger::Update() {
    if (PUX_DataManager::OnClose) return;
    Remove(DisableList, nullptr);
    // With no free cell the timer stands still but keeps its value, so the wait resumes where it
    // stopped once a cell is freed.
    if (DisableList.empty()) return;
    boxTimer += engine::Time::deltaTime;
    if (boxTimer <= static_cast<float>(PUX_Const::supply)) return;
    boxTimer = 0;
    auto& game = Game();
    // Starting from 0, four ordinary boxes raise the count to 4; the next turn finds 4 > 3, gives
    // a high-value box and starts again, so every fifth turn is a high one.
    if (game.HighAirCount() > 3) {
        game.SetHighAirCount(0);
        DisableList.front()->SetInsSurpriseHigh(surprise3, false);
        return;
    }
    game.SetHighAirCount(game.HighAirCount() + 1);
    DisableList.front()->SetInsSurprise(surprise2);
}

engine::Image* PUX_ItemManger::CreateImage(std::shared_ptr<engine::Sprite> sprite) {
    for (auto& ghost : ball_List) {
        // An inactive node marks a ghost as idle; whoever took one gives it back by deactivating
        // its node.
        if (!ghost || ghost->GetNode()->ActiveSelf()) continue;
        ghost->SetSprite(std::move(sprite));
        ghost->GetNode()->SetActive(true);
        ghost->GetNode()->GetComponent<engine::RectTransform>()->SetSizeDelta({234, 216});
        return ghost.Get();
    }
    engine::Node* holder = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
    auto* rect = engine::RectTransform::CreateNode("ball", holder);
    rect->SetSizeDelta({234, 216});
    auto* ghost = rect->GetNode()->AddComponent<engine::Image>();
    ghost->SetSprite(std::move(sprite));
    // The ghost must not catch pointer events, or it would cover the cell beneath it during a
    // drag.
    ghost->raycastTarget = false;
    ghost->color = app::ui::Translucent(app::ui::kWhite, 0.5f);
    ball_List.emplace_back(ghost);
    return ghost;
}

// low must not exceed high, as the distribution requires. Each call advances the shared generator,
// so adding a draw shifts all later ones under a fixed seed.
int PUX_ItemManger::Random(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

void PUX_ItemManger::Effect(const std::string& name, engine::Node* at) {
    if (at == nullptr || PUX_DataManager::OnClose) return;
    engine::Node* holder = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
    engine::Node* effect = PUX_DataManager::Instance().GamePool().CreateObject(name, "Effects/" + name, holder);
    if (effect == nullptr) return;
    effect->SetPosition(at->Position());
    effect->SetAsLastSibling();
    // The node may be destroyed before the 0.5 s are over, so the delayed call holds a Ref it can
    // test instead of a raw pointer. It deactivates the node rather than destroying it, leaving it
    // to the pool.
    engine::Ref<engine::Node> held(effect);
    if (PUX_GameManager::_instance)
        PUX_GameManager::_instance->DelayCall(0.5f, [held] {
            if (held) held->SetActive(false);
        });
}

void PUX_ItemManger::Occupied(PUX_Item* item) {
    // A second entry for the same cell would count its coins twice in GetOfflineAllCoin.
    if (!Contains(ActiveList, item)) ActiveList.emplace_back(item);
    Remove(DisableList, item);
}

void PUX_ItemManger::Freed(PUX_Item* item, bool unlocked) {
    // Joins at the back, so cells that have been empty longer are filled before it. A locked cell
    // ends up in neither list.
    if (unlocked && !Contains(DisableList, item)) DisableList.emplace_back(item);
    Remove(ActiveList, item);
}

// Takes the cell off the chosen lists without adding it to the other one, unlike Occupied and
// Freed.
void PUX_ItemManger::Forget(PUX_Item* item, bool fromActive, bool fromDisable) {
    if (fromActive) Remove(ActiveList, item);
    if (fromDisable) Remove(DisableList, item);
}

}  // namespace PUX_Cat
