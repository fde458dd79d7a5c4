/*
 * Remembers the current and previous page type for wardrobe and room separately, and swaps pages
 * by changing their canvas groups, so page nodes stay active.
 */
#include "dressup/wardrobe/PanelManager.h"

namespace dressup {

template <class Key>
void PanelManager::Switch(std::map<Key, engine::Ref<engine::CanvasGroup>>& pages, Key previous, Key current) {
    // The new page is looked up before the old one is hidden, so a type without a page does not
    // blank the panel.
    const auto shown = pages.find(current);
    if (shown == pages.end() || !shown->second) return;
    // Hiding comes before showing: choosing the current type again hides and then shows the same
    // page, leaving it visible.
    if (const auto hidden = pages.find(previous); hidden != pages.end()) HidePage(hidden->second.Get());
    ShowPage(shown->second.Get());
}

void PanelManager::SetCurrentType(BigEquipTypeID value) {
    previousType_ = currentType_;
    currentType_ = value;
    Switch(EquipDic_Camvas, previousType_, currentType_);
}

void PanelManager::SetRoomCurrentType(RoomEquipTypeID value) {
    roomPreviousType_ = roomCurrentType_;
    roomCurrentType_ = value;
    Switch(roomEquipDic_Camvas, roomPreviousType_, roomCurrentType_);
}

void PanelManager::ClearPages() {
    EquipDic_Camvas.clear();
    roomEquipDic_Camvas.clear();
}

void PanelManager::ShowPage(engine::CanvasGroup* page) {
    if (page == nullptr) return;
    page->alpha = 1;
    page->interactable = true;
    page->blocksRaycasts = true;
}

void PanelManager::HidePage(engine::CanvasGroup* page) {
    if (page == nullptr) return;
    page->alpha = 0;
    page->interactable = false;
    // Zero alpha alone would leave an invisible page catching touches meant for the shown one.
    page->blocksRaycasts = false;
}

}  // namespace dressup
