/*
 * Gives tests of looks, wardrobe and colours the steps a player would take, each one a tap
 * followed by some frames. OpenDressingView comes first, as the other helpers look for nodes of
 * that view. Wear goes through TapTab to reach a category and then compares the doll's items
 * before and after the tap. The tapping helpers change the running game, while the static ones
 * only read it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/EconomyFixture.h"
#include "dressup/looks/SaveItem.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/ScrollRect.h"

namespace dressuptest {

// The booted game on the dressing view, with the look slots, the wardrobe and the colour panel
// played through taps.
class LooksFixture : public EconomyFixture {
protected:
    static constexpr const char* kView = "ViewCanvas/Views/DressView/";

    // Boots, opens the dressing view and waits until slot 1 has dressed the doll.
    void OpenDressingView() {
        Play();
        Tap(std::string("ViewCanvas/Views/StartView/StartContent/dressUpBtn"), 20);
        Seconds(2.5f);
    }
    // The card that takes taps is the State child, whereas Slot returns the component on the slot
    // node itself. Both give null if the slot is not in the scene.
    static engine::Node* SlotCard(int n) {
        engine::Node* slot = engine::SceneManager::Find("SaveItem" + std::to_string(n));
        return slot ? slot->FindChild("State") : nullptr;
    }
    static dressup::SaveItem* Slot(int n) {
        engine::Node* slot = engine::SceneManager::Find("SaveItem" + std::to_string(n));
        return slot ? slot->GetComponent<dressup::SaveItem>() : nullptr;
    }
    void TapSlot(int n) { Tap(SlotCard(n), 10); }
    // The slot must still be locked, because the tap has to open the video offer.
    void UnlockSlot(int n) {
        TapSlot(n);
        ASSERT_TRUE(dressup::AdsTipWindow::Instance->IsOpen()) << "slot " << n << " offers its video";
        Tap(dressup::AdsTipWindow::Instance->WatchVideoBtn->GetNode(), 3);
        Seconds(kVideoSeconds + 0.3f);
        PressBack();
    }
    void Save() {
        Tap(std::string(kView) + "WardrobeCanvas/WardrobePanel/SaveButton", 10);
    }
    // Scrolls the tab strip so the tab is on screen, and taps it.
    void TapTab(dressup::BigEquipTypeID type) {
        engine::Node* tab = engine::SceneManager::Find(std::string(kWardrobe) + "Tabs/TabScroll/Content/Tab_" +
                                                       std::to_string(static_cast<int>(type)));
        ASSERT_NE(tab, nullptr);
        auto* strip = engine::SceneManager::Find(std::string(kWardrobe) + "Tabs/TabScroll")->GetComponent<engine::ScrollRect>();
        const int count = tab->Parent()->ChildCount();
        // The position runs from 0 to 1, so the tab's index is divided by the last index: tab 2 of
        // 5 gives 2 / 4 = 0.5. A lone tab would divide by zero and gets 0 instead.
        strip->SetHorizontalNormalizedPosition(count > 1 ? static_cast<float>(tab->GetSiblingIndex()) / (count - 1) : 0);
        // One frame lets the strip move before the tap is aimed at the tab's new place.
        Step();
        Tap(tab->FindChild("Button"));
    }
    // Wears the first free item of the category's page.
    void Wear(dressup::BigEquipTypeID type) {
        TapTab(type);
        engine::Node* page = engine::SceneManager::Find(std::string(kWardrobe) + "Pages/Page_" +
                                                        std::to_string(static_cast<int>(type)) + "/Content");
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < page->ChildCount(); ++i) {
            auto* cell = page->GetChild(i)->GetComponent<dressup::BodySmallItem>();
            // Passes over children that are not items, locked cells, whose tap would open an
            // offer, and cells that are hidden.
            if (cell == nullptr || cell->IsLocked() || !cell->GetNode()->ActiveSelf()) continue;
            const std::size_t before = WornIds().size();
            Tap(cell->GetNode());
            // An added item makes the list longer. One that replaces another may leave the length
            // as it was, say 5 before and 5 after, so it is also enough that the last child is the
            // tapped item.
            ASSERT_TRUE(WornIds().size() > before || cell->MyDataFormJson->dressupID == WornIds().back())
                << "item " << cell->MyDataFormJson->dressupID << " is worn";
            return;
        }
        // Reached when no cell qualified, since the loop returns after the first item it wears.
        FAIL() << "no free item in category " << static_cast<int>(type);
    }
    void TapSwatch(short id) { Tap(std::string(kView) + "ColorPanel/Colors/Content/Color_" + std::to_string(id)); }
    void Clear() { Tap(std::string(kWardrobe) + "ClearDressup", 10); }

    // Ids of what the main doll wears, in child order.
    static std::vector<int> WornIds() {
        std::vector<int> ids;
        engine::Node* doll = dressup::PlayerManager::Instance->PlayerTransform.Get();
        // Children without a BodyItem, or with one that has no data yet, are left out, so the list
        // can be shorter than the child count.
        for (int i = 0; i < doll->ChildCount(); ++i)
            if (auto* part = doll->GetChild(i)->GetComponent<dressup::BodyItem>(); part && part->myJsonObject)
                ids.push_back(part->myJsonObject->dressupID);
        return ids;
    }
    static engine::Color HairMask() {
        // Needs a doll with front hair on, as the node is used without a null check.
        engine::Node* mask = dressup::PlayerManager::Instance->PlayerTransform->Find("FrontHair/white");
        return mask->GetComponent<engine::SpriteRenderer>()->color;
    }
    std::filesystem::path DataFolder() const { return engine::DataFolder::Path(); }
};

}  // namespace dressuptest
