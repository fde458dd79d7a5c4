/*
 * Runs the cat gallery: Create makes one tile per level, locks or unlocks it and listens for two
 * events, and Preview shows a level's picture and texts. The tiles live in PUX_DataManager's
 * SkinItemList, keyed by level, not in the panel. Scrolling is on only while the panel is open,
 * with a short delay at both ends.
 */
#include "cathouse/features/SkinPanel.h"

#include <memory>
#include <string>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/features/Guide.h"
#include "cathouse/features/ScrollPageTool.h"
#include "platform/ui/Button.h"

namespace PUX_Cat {
namespace {

PUX_DataManager& Data() { return PUX_DataManager::Instance(); }

PUX_SkinItem* Tile(int lv) {
    auto& tiles = Data().SkinItemList();
    const auto found = tiles.find(lv);
    return found != tiles.end() ? found->second.get() : nullptr;
}

}  // namespace

void SkinPanel::Create() {
    PopPanel::Create();
    if (engine::Node* close = GetNode()->Find("BG/Close")) {
        auto* button = close->GetComponent<engine::Button>();
        // The frame's close goes straight back; the gallery also moves the guide on.
        button->onClick.Clear();
        button->onClick.Connect(this, [this] { OnClose(); });
    }
    SetScrolling(false);
    auto& data = Data();
    // The list belongs to the data manager and can outlive a panel, so entries of an earlier
    // gallery are dropped first.
    data.SkinItemList().clear();
    const int levels = static_cast<int>(data.BallTable().size());
    // Levels are counted from 1 to the number of rows, which relies on the table being keyed
    // without gaps.
    for (int lv = 1; lv <= levels && content; ++lv)
        if (engine::Node* tile = PUX_AssetManager::Instance().Instantiate("Other/skinItem", content->GetNode())) {
            // Named by level, so scripts and tests can reach a given cat's tile.
            tile->SetName("skinItem" + std::to_string(lv));
            data.SkinItemList()[lv] = std::make_unique<PUX_SkinItem>(tile, lv);
        }

    PUX_GameData& game = data.GameData();
    for (auto& [lv, item] : data.SkinItemList()) {
        if (lv <= game.CubeMaxLv())
            item->SetUnLock();
        else
            item->SetLock();
    }
    if (PUX_SkinItem* selected = Tile(game.SelectBallLv())) selected->SetSelect();
    Preview(game.SelectBallLv());
    EventCenter::AddListener(EventType::CubeMaxChange, CallBack<int>::Bind<&SkinPanel::OnCubeMaxChange>(this));
    EventCenter::AddListener(EventType::SelectBall, CallBack<int>::Bind<&SkinPanel::OnSelectBall>(this));
}

void SkinPanel::Preview(int lv) {
    // Marks the tile without clearing an earlier mark; OnCubeMaxChange clears those itself before
    // it calls this. A level with no table row keeps the old picture and texts.
    if (PUX_SkinItem* tile = Tile(lv)) tile->SetSelect();
    auto& table = Data().BallTable();
    const auto cat = table.find(lv);
    if (cat == table.end()) return;
    if (ball) ball->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(cat->second.textureId)));
    PUX_Look::SetText(ballName.Get(), cat->second.name);
    PUX_Look::SetText(ballDes.Get(), cat->second.description);
}

void SkinPanel::OnSelectBall(int lv) { Preview(lv); }

void SkinPanel::OnCubeMaxChange(int lv) {
    if (PUX_SkinItem* tile = Tile(lv)) tile->SetUnLock();
    const int reached = Data().GameData().CubeMaxLv();
    // Has to come before Preview, or the mark Preview sets would be wiped again. Preview then
    // takes the stored selection, not `lv`.
    for (auto& [level, item] : Data().SkinItemList())
        if (level <= reached) item->UnSelect();
    Preview(Data().GameData().SelectBallLv());
}

void SkinPanel::OnClose() {
    if (PUX_DataManager::OnClose) return;
    // IsGuide() returning false is taken to mean that the guide still runs.
    if (!Data().GameData().IsGuide()) Guide::StepCurrent();
    PanelController::Instance().BackFunction();
}

void SkinPanel::OnShown() {
    // Back to the first page before the pager is asked to find its place.
    if (content) content->SetAnchoredPosition({0, 0});
    if (scrollView)
        if (auto* pager = scrollView->GetNode()->GetComponent<ScrollPageTool>()) pager->LocalMaxLevel();
    engine::Ref<SkinPanel> self(this);
    if (PUX_GameManager::_instance)
        PUX_GameManager::_instance->DelayCall(0.3f, [self] {
            // A panel closed again within the 0.3 seconds stays unscrollable; OnHidden makes the
            // opposite check, so a quick reopening keeps its scrolling.
            if (self && self->IsShown()) self->SetScrolling(true);
        });
}

void SkinPanel::OnHidden() {
    engine::Ref<SkinPanel> self(this);
    if (PUX_GameManager::_instance)
        PUX_GameManager::_instance->DelayCall(0.3f, [self] {
            if (self && !self->IsShown()) self->SetScrolling(false);
        });
}

void SkinPanel::SetScrolling(bool on) {
    if (scrollView) scrollView->SetEnabled(on);
}

// Both listeners are bound to this object, so they must go before it does, named by the same
// methods that Create added.
void SkinPanel::OnDestroy() {
    PopPanel::OnDestroy();
    if (EventCenter::HasListeners(EventType::CubeMaxChange))
        EventCenter::RemoveListener(EventType::CubeMaxChange, CallBack<int>::Bind<&SkinPanel::OnCubeMaxChange>(this));
    if (EventCenter::HasListeners(EventType::SelectBall))
        EventCenter::RemoveListener(EventType::SelectBall, CallBack<int>::Bind<&SkinPanel::OnSelectBall>(this));
}

}  // namespace PUX_Cat
