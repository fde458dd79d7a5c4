/*
 * Opens the start scene at a phone and a tablet size and plays through the wardrobe with real
 * pointer input. The expected number of tops comes from the loaded catalogue and is compared with
 * the cells on the page, before the tab and the cells are tapped. Results are then read from the
 * panel manager, the doll's parts, the ad window and the pop window. The steps build on each
 * other: the page has to be filled and shown before its cells can be tapped.
 */
#include <gtest/gtest.h>

#include "app/StartSceneFixture.h"
#include "app/loading/TextManager.h"
#include "dressup/wardrobe/PanelManager.h"
#include "app/views/PopWindow.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/PlayerManager.h"

namespace {

using dressup::BigEquipTypeID;

constexpr const char* kWardrobe = "ViewCanvas/Views/DressView/WardrobeCanvas/WardrobePanel/";

// The dressing view as a player meets it: the catalogue loaded by the loading after the views
// were built, then taps on the tabs and cells through the event system.
class WardrobeSceneTest : public apptest::StartSceneFixture {
protected:
    // The page's node name ends in the number of the enum value, so renumbering BigEquipTypeID
    // changes the path looked up here.
    engine::Node* PageContent(BigEquipTypeID type) {
        return Find(std::string(kWardrobe) + "Pages/Page_" + std::to_string(static_cast<int>(type)) + "/Content");
    }
    void TapTab(BigEquipTypeID type) {
        Click(std::string(kWardrobe) + "Tabs/TabScroll/Content/Tab_" + std::to_string(static_cast<int>(type)) +
              "/Button");
    }
    // Press and release are injected with a frame between them, so each is handled in a step of
    // its own. The position is taken once, before the press, and serves for both.
    void Tap(engine::Node* node) {
        const engine::Vec2 at = ScreenCentre(node);
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step();
    }
    // Parts that hold no item have a null myJsonObject and are skipped; the first part with the id
    // settles the answer.
    static bool DollWears(int id) {
        for (auto* part : dressup::PlayerManager::Instance->PlayerTransform->GetComponentsInChildren<dressup::BodyItem>())
            if (part->myJsonObject && part->myJsonObject->dressupID == id) return true;
        return false;
    }
};

TEST_F(WardrobeSceneTest, TabsShowTheLoadedPagesAndCellsDressTheDoll) {
    const struct {
        int width, height;
        float dpi;
        const char* name;
    } screens[] = {{540, 960, 96, "phone"}, {768, 1024, 60, "tablet"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        Open(screen.width, screen.height, screen.dpi);
        int visibleTops = 0;
        for (const auto& [id, item] : dressup::DataManager::Instance().BodyJson())
            visibleTops += item->BigEquipTypeID == BigEquipTypeID::上衣 && item->isShowStore != 0 ? 1 : 0;
        engine::Node* tops = PageContent(BigEquipTypeID::上衣);
        // The search for a locked cell below reads children 0 to 4, so it needs at least five
        // tops.
        ASSERT_GT(visibleTops, 4);
        EXPECT_EQ(tops->ChildCount(), visibleTops) << "the pages registered before the catalogue was loaded";

        Click("dressUpBtn");
        Step(30);
        TapTab(BigEquipTypeID::上衣);
        EXPECT_EQ(dressup::PanelManager::Instance().CurrentType(), BigEquipTypeID::上衣);
        EXPECT_EQ(dressup::PanelManager::Instance().EquipDic_Camvas[BigEquipTypeID::上衣]->alpha, 1);
        // Showing one page has to hide the other, so the 身体 page is checked for alpha 0 as well.
        EXPECT_EQ(dressup::PanelManager::Instance().EquipDic_Camvas[BigEquipTypeID::身体]->alpha, 0);

        auto* first = tops->GetChild(0)->GetComponent<dressup::BodySmallItem>();
        Tap(first->GetNode());
        // State turns false when the tap dresses the doll; the locked cell below keeps it true,
        // because its tap only opens the ad window.
        EXPECT_FALSE(first->State);
        EXPECT_TRUE(DollWears(first->MyDataFormJson->dressupID));

        dressup::BodySmallItem* locked = nullptr;
        // Stops at the first locked cell among the first five, which leaves the pointer null if
        // there is none.
        for (int i = 0; i < 5 && locked == nullptr; ++i) {
            auto* cell = tops->GetChild(i)->GetComponent<dressup::BodySmallItem>();
            if (cell->IsLocked()) locked = cell;
        }
        ASSERT_NE(locked, nullptr) << "the first row holds a locked top";
        Tap(locked->GetNode());
        Step(20);
        ASSERT_TRUE(dressup::AdsTipWindow::Instance->IsOpen());
        Tap(dressup::AdsTipWindow::Instance->WatchVideoBtn->GetNode());
        EXPECT_TRUE(locked->IsLocked()) << "no video is ready in this run";
        EXPECT_TRUE(locked->State);
        EXPECT_EQ(app::ViewMamager::instance->PopWindow_->TipText->GetText(), app::TextManager::Instance()(100025));
        Step(10);
        EXPECT_TRUE(Screenshot(std::string("wardrobe_") + screen.name + ".png"));
    }
}

}  // namespace
