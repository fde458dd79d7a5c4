/*
 * Tests how the category tabs and their item pages work together. Page and Tab build the nodes,
 * but a page registers itself and a tab takes effect only once they start, so each test advances a
 * frame before relying on them. After that a tab click switches pages through PanelManager and
 * moves the highlight sprite held by SelectBGctr. A page is normally hidden through its canvas
 * group while its node stays active; the page without a category is the exception.
 */
#include <gtest/gtest.h>

#include "dressup/wardrobe/PanelManager.h"
#include "dressup/wardrobe/ScrollItem.h"
#include "dressup/wardrobe/SelectBGctr.h"
#include "dressup/wardrobe/SelectButton.h"
#include "dressup/wardrobe/WardrobeArt.h"
#include "dressup/wardrobe/WardrobeFixture.h"
#include "platform/ui/CanvasGroup.h"

using namespace dressup;

namespace {

using Category = BigEquipTypeID;

// Tabs and pages as the dressing view builds them: a tab is a highlight image holding the button.
class WardrobePageTest : public dressuptest::WardrobeFixture {
protected:
    void SetUp() override {
        WardrobeFixture::SetUp();
        tabs = engine::Node::Create("SelectBGctr")->AddComponent<SelectBGctr>();
        tabs->selectBG = WardrobeArt::Get(WardrobeArt::Piece::TabSelected);
        tabs->unSelectBG = WardrobeArt::Get(WardrobeArt::Piece::Tab);
    }
    // The category and the content node are set before the first frame, because the page registers
    // with them when it starts.
    ScrollItem* Page(Category category) {
        engine::Node* node = engine::Node::Create("Page");
        auto* page = node->AddComponent<ScrollItem>();
        page->myEquipType = category;
        page->targetParent = engine::Node::Create("Content", node);
        return page;
    }
    // The button and highlight fields are not filled in here, so a test has to advance a frame
    // before it uses them.
    SelectButton* Tab(Category category, bool chosenAtStart = false) {
        engine::Node* frame = engine::Node::Create("Tab");
        frame->AddComponent<engine::Image>();
        engine::Node* node = engine::Node::Create("Button", frame);
        node->AddComponent<engine::Image>();
        node->AddComponent<engine::Button>();
        auto* tab = node->AddComponent<SelectButton>();
        tab->myEquipType = category;
        tab->chosenAtStart = chosenAtStart;
        return tab;
    }
    // Requires full opacity as well as input, so a page that is invisible but still catches taps,
    // or the reverse, does not count as shown. A page without a group counts as hidden.
    static bool Shown(ScrollItem* page) {
        const engine::CanvasGroup* group = page->GetComponent<engine::CanvasGroup>();
        return group != nullptr && group->alpha == 1 && group->interactable && group->blocksRaycasts;
    }
    bool Highlighted(SelectButton* tab) const { return tab->highlight->GetSprite() == tabs->selectBG; }

    SelectBGctr* tabs = nullptr;
};

TEST_F(WardrobePageTest, PagesRegisterWhenTheyStartSoTheLoadedCellsFindThem) {
    ScrollItem* tops = Page(Category::上衣);
    // Uses contains, because the index operator would itself add the category and spoil the check.
    EXPECT_FALSE(DataManager::Instance().GridEquipToTransform().contains(Category::上衣));
    Step();
    EXPECT_EQ(DataManager::Instance().GridEquipToTransform()[Category::上衣], tops->targetParent);
    EXPECT_EQ(dressup::PanelManager::Instance().EquipDic_Camvas[Category::上衣], tops->canvasGroup);

    // With the page registered, the new cell becomes a child of its content node rather than of
    // the page.
    ItemFactory::Instance().CreateSmallItem(Item(1201, Category::上衣), false);
    ASSERT_EQ(tops->targetParent->ChildCount(), 1);
    EXPECT_NE(tops->targetParent->GetChild(0)->GetComponent<BodySmallItem>(), nullptr);
}

TEST_F(WardrobePageTest, TheTabChosenAtStartShowsItsPageWhicheverStartsFirst) {
    // Tab and pages are created in both orders, since either may start first: the choice must hold
    // whether the page is already registered or arrives later.
    for (const bool tabFirst : {true, false}) {
        SCOPED_TRACE(tabFirst ? "tab first" : "pages first");
        // Each round starts with a fresh manager, so the pages and the choice of the round before
        // have no influence.
        dressup::PanelManager::DropInstance();
        ScrollItem* tops = nullptr;
        ScrollItem* skirts = nullptr;
        SelectButton* tab = nullptr;
        if (tabFirst) tab = Tab(Category::半身裙, true);
        tops = Page(Category::上衣);
        skirts = Page(Category::半身裙);
        if (!tabFirst) tab = Tab(Category::半身裙, true);
        Step();
        EXPECT_TRUE(Shown(skirts));
        EXPECT_FALSE(Shown(tops));
        EXPECT_TRUE(Highlighted(tab));
    }
}

TEST_F(WardrobePageTest, TappingATabHighlightsItAndSwitchesPages) {
    ScrollItem* tops = Page(Category::上衣);
    ScrollItem* skirts = Page(Category::半身裙);
    SelectButton* topsTab = Tab(Category::上衣, true);
    SelectButton* skirtsTab = Tab(Category::半身裙);
    Step();
    ASSERT_TRUE(Shown(tops));
    EXPECT_FALSE(Highlighted(skirtsTab));

    // No frame is advanced after the click: the pages, the highlight and both remembered types
    // change within it.
    skirtsTab->button->onClick.Emit();
    EXPECT_TRUE(Shown(skirts));
    EXPECT_FALSE(Shown(tops));
    EXPECT_TRUE(Highlighted(skirtsTab));
    EXPECT_FALSE(Highlighted(topsTab));
    EXPECT_EQ(dressup::PanelManager::Instance().CurrentType(), Category::半身裙);
    EXPECT_EQ(dressup::PanelManager::Instance().PreviousType(), Category::上衣);

    topsTab->button->onClick.Emit();
    EXPECT_TRUE(Shown(tops));
    EXPECT_FALSE(Shown(skirts));
}

TEST_F(WardrobePageTest, ThePageWithoutACategoryIsActiveOnlyUnderItsOwnTab) {
    ScrollItem* none = Page(Category::None);
    // Gives the other tab a page to switch to; the test never needs to look at it.
    Page(Category::上衣);
    SelectButton* noneTab = Tab(Category::None);
    SelectButton* topsTab = Tab(Category::上衣);
    Step();
    noneTab->button->onClick.Emit();
    EXPECT_TRUE(none->GetNode()->ActiveSelf());
    EXPECT_TRUE(Shown(none));
    topsTab->button->onClick.Emit();
    // Here the node itself is switched off, not just its canvas group, and the next click on its
    // own tab has to switch it on again.
    EXPECT_FALSE(none->GetNode()->ActiveSelf());
    noneTab->button->onClick.Emit();
    EXPECT_TRUE(none->GetNode()->ActiveSelf());
}

}  // namespace
