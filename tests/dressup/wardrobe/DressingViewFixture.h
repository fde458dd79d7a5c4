#pragma once

#include <memory>
#include <string>

#include "app/StartSceneFixture.h"
#include "dressup/data/JsonManager.h"
#include "dressup/wardrobe/BodyColorCtr.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/WardrobeTemplates.h"
#include "platform/ui/ScrollRect.h"
#include "platform/world/SpriteRenderer.h"

namespace dressuptest {

// The dressing view as a player meets it: the game loaded, the dressing view opened and its colour
// swatches made; taps go through the event system.
class DressingViewFixture : public apptest::StartSceneFixture {
protected:
    static constexpr const char* kView = "ViewCanvas/Views/DressView/";
    static constexpr const char* kDoll = "ViewCanvas/Views/DressView/PlayerBodys/Player";
    static constexpr const char* kWardrobe = "ViewCanvas/Views/DressView/WardrobeCanvas/WardrobePanel/";

    void OpenDressingView(int width = 540, int height = 960, float dpi = 96) {
        Open(width, height, dpi);
        Click("dressUpBtn");
        Step(150);  // the swatches come after a second, the initial colour after two
    }
    // Scrolls the tab strip as far along as the tab stands in it, so the tab is on screen, and taps it.
    void TapTab(dressup::BigEquipTypeID type) {
        auto* strip = Find(std::string(kWardrobe) + "Tabs/TabScroll")->GetComponent<engine::ScrollRect>();
        engine::Node* tab = Find(std::string(kWardrobe) + "Tabs/TabScroll/Content/Tab_" +
                                 std::to_string(static_cast<int>(type)));
        const int count = tab->Parent()->ChildCount();
        strip->SetHorizontalNormalizedPosition(count > 1 ? static_cast<float>(tab->GetSiblingIndex()) / (count - 1) : 0);
        Step();
        Tap(tab->FindChild("Button"));
        Step(20);
    }
    // Taps the first cell of the category's page.
    void Wear(dressup::BigEquipTypeID type) {
        TapTab(type);
        Click(std::string(kWardrobe) + "Pages/Page_" + std::to_string(static_cast<int>(type)) +
              "/Content/SmallEquipItem");
    }
    // A finger tap on the node's screen centre.
    void Tap(engine::Node* node) {
        const engine::Vec2 at = ScreenCentre(node);
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step();
    }
    static engine::Node* Doll() { return Find(kDoll); }
    static engine::SpriteRenderer* Mask(const std::string& part) {
        return Find(std::string(kDoll) + "/" + part + "/white")->GetComponent<engine::SpriteRenderer>();
    }
    static std::shared_ptr<dressup::BodyJsonObject> Worn(const std::string& part) {
        return Find(std::string(kDoll) + "/" + part)->GetComponent<dressup::BodyItem>()->myJsonObject;
    }
    // Ids of the items the doll shows, in child order.
    static std::vector<int> WornIds() {
        std::vector<int> ids;
        engine::Node* doll = Doll();
        for (int i = 0; i < doll->ChildCount(); ++i)
            if (auto* part = doll->GetChild(i)->GetComponent<dressup::BodyItem>(); part && part->myJsonObject)
                ids.push_back(part->myJsonObject->dressupID);
        return ids;
    }
    static engine::Color Palette(short id) {
        engine::Color color;
        EXPECT_TRUE(dressup::BodyColorCtr::PaletteColor(id, color)) << id;
        return color;
    }
};

}  // namespace dressuptest
