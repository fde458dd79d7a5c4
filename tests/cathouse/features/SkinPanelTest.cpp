/*
 * Checks the cat gallery: which tiles are coloured, what the preview shows, what a tap on a tile
 * does and how the pages turn. A tile's state is read from the data manager's list, while its look
 * is read from the scene nodes under the matching path, so the two are held against each other.
 * Expected texts come from the game's own language table by number, which keeps these checks
 * independent of wording. The paging tests use the buttons, direct calls to the drag handlers and
 * injected pointer moves, and read the result from the page text and the scroll position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_SkinItem.h"
#include "cathouse/features/DailyFixture.h"
#include "cathouse/features/ScrollPageTool.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace cathousetest {
namespace {

using PUX_Cat::PUX_PanelType;
using PUX_Cat::PUX_SkinItem;
using State = PUX_SkinItem::State;

class SkinPanelTest : public DailyFixture {
protected:
    static constexpr const char* kGallery = "PUX_GameManager/SkinPanel/BG/";
    static constexpr const char* kCard = "PUX_GameManager/PropertiesPanel/BG/";

    static std::string TilePath(int lv) {
        return std::string(kGallery) + "Scroll View/Viewport/Content/skinItem" + std::to_string(lv) + "/";
    }
    // Uses at(), so a level without a tile throws instead of adding an empty entry to the list.
    static PUX_SkinItem& Tile(int lv) { return *PUX_Cat::PUX_DataManager::Instance().SkinItemList().at(lv); }
    static engine::Color PictureColour(int lv) {
        return Find(TilePath(lv) + "skinItem")->GetComponent<engine::Image>()->GetColor();
    }
    static std::string Pager() { return TextOf(std::string(kGallery) + "Scroll View/list/pageTxt"); }
    static PUX_Cat::ScrollPageTool& PageTool() {
        return *Find(std::string(kGallery) + "Scroll View")->GetComponent<PUX_Cat::ScrollPageTool>();
    }
    static std::string Language(int number) { return PUX_Cat::PUX_DataManager::Instance().Text(number); }
    // Cells count from 0 while cat levels count from 1; CellBall(0) is the ball on the first cell.
    static std::string CellBall(int i) {
        return PUX_Cat::PUX_ItemManger::_instance->cells[static_cast<std::size_t>(i)]->Path() + "/Item/Ball";
    }

    void DragBall(int from, int to) { Drag(CellBall(from), CellBall(to)); }
};

TEST_F(SkinPanelTest, AFreshPlayerSeesOnlyTheFirstCatInColourAndPreviewed) {
    Enter();
    Open(PUX_PanelType::Skin);
    ASSERT_EQ(PUX_Cat::PUX_DataManager::Instance().SkinItemList().size(), 50u);
    EXPECT_EQ(Tile(1).state, State::Select);
    EXPECT_EQ(PictureColour(1), engine::Color::White());
    EXPECT_TRUE(Shown(TilePath(1) + "skinItem/titleNameTxt"));
    EXPECT_FALSE(Shown(TilePath(1) + "skinItem/lockTitle"));
    for (int lv = 2; lv <= 50; ++lv) {
        SCOPED_TRACE(lv);
        EXPECT_EQ(Tile(lv).state, State::lockState);
        // Opaque black leaves only the outline of a cat not yet reached; a reached one is drawn in
        // white, which keeps the picture's own colours.
        EXPECT_EQ(PictureColour(lv), (engine::Color{0, 0, 0, 1}));
        EXPECT_TRUE(Shown(TilePath(lv) + "skinItem/lockTitle"));
        EXPECT_FALSE(Shown(TilePath(lv) + "skinItem/titleNameTxt"));
        EXPECT_FALSE(Shown(TilePath(lv) + "skinItem/select"));
        EXPECT_EQ(TextOf(TilePath(lv) + "lv"), "LV." + std::to_string(lv));
    }
    EXPECT_EQ(TextOf(std::string(kGallery) + "Ball/name"), Language(3001));
    EXPECT_EQ(TextOf(std::string(kGallery) + "Ball/des"), Language(3101));
    EXPECT_EQ(TextOf(std::string(kGallery) + "titleImg/Text"), Language(6032));
}

TEST_F(SkinPanelTest, AMergeToANewBestCatColoursItsTileAndMovesThePreviewInTheSameMoment) {
    // Two cats of level 1 on cells 0 and 1, ready to merge into the player's first cat of level 2.
    engine::PlayerPrefs::SetInt("PUX_BallLv0", 1);
    engine::PlayerPrefs::SetInt("PUX_BallLv1", 1);
    Enter();
    // Both are filled in while CubeMaxChange is being broadcast, so they show whether the gallery
    // was already up to date at that moment and not some frames later. Their starting values
    // differ from the expected ones, so a broadcast that never comes fails the test too.
    State seenState = State::lockState;
    std::string seenName;
    PUX_Cat::EventCenter::AddListener(PUX_Cat::EventType::CubeMaxChange, PUX_Cat::CallBack<int>([&](int) {
        seenState = Tile(2).state;
        seenName = TextOf(std::string(kGallery) + "Ball/name");
    }));
    DragBall(0, 1);
    Step(40);
    ASSERT_EQ(Game().CubeMaxLv(), 2);
    EXPECT_EQ(seenState, State::Select);
    EXPECT_EQ(seenName, Language(3002));
    // Only one tile is selected at a time: the old best falls back to merely unlocked when the new
    // one takes over.
    EXPECT_EQ(Tile(1).state, State::unLockState);
    EXPECT_EQ(PictureColour(2), engine::Color::White());
    EXPECT_EQ(Tile(3).state, State::lockState);
}

TEST_F(SkinPanelTest, ALockedCatOnlySaysSoAndAReachedOneOpensItsCard) {
    // With level 2 as the best, tile 3 is the first locked one and tile 1 is reached but not the
    // previewed cat, so both kinds of tap can be told from the preview.
    engine::PlayerPrefs::SetInt("PUX_CubeMaxLv", 2);
    engine::PlayerPrefs::SetInt("PUX_SelectBall", 2);
    Enter();
    Open(PUX_PanelType::Skin);
    Click(TilePath(3) + "skinItem");
    Step(30);
    EXPECT_EQ(toasts, std::vector<std::string>{Language(6034)});
    EXPECT_EQ(Stack().back(), PUX_PanelType::Skin);

    Click(TilePath(1) + "skinItem");
    Step(30);
    ASSERT_EQ(Stack().back(), PUX_PanelType::PropertiesCatPanel);
    const auto& cat = PUX_Cat::PUX_DataManager::Instance().BallTable().at(1);
    EXPECT_EQ(TextOf(std::string(kCard) + "CatPanel/Image/CatLevelTxt"), "1");
    EXPECT_EQ(Find(std::string(kCard) + "CatPanel/CatBg/CatImg")->GetComponent<engine::Image>()->GetSprite()->Name(), "1");
    EXPECT_EQ(TextOf(std::string(kCard) + "CatPanel/Image/NameTxt"), Language(cat.name));
    // The price is built from the table's base and weight by the same helpers as the game's, so a
    // rebalanced table does not break this check.
    EXPECT_EQ(TextOf(std::string(kCard) + "CatPanel/Image/CoinBG/Text"),
              PUX_Cat::PUX_Extension::GetString(PUX_Cat::PUX_Extension::GetBigInt(cat.goldPriceBase, cat.goldPriceWeight)));
    EXPECT_EQ(TextOf(std::string(kCard) + "DesPanel/Text"), Language(cat.description));
    // A tap stores nothing and leaves the preview where it was.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PUX_SelectBall", 0), 2);
    EXPECT_EQ(TextOf(std::string(kGallery) + "Ball/name"), Language(3002));

    Click(std::string(kCard) + "Close");
    Step(40);
    EXPECT_EQ(Stack().back(), PUX_PanelType::Skin);
    EXPECT_FALSE(Shown(std::string(kCard) + "CatPanel"));
}

TEST_F(SkinPanelTest, ThePagerWalksSeventeenPagesAndADragSettlesOnTheNearerPage) {
    Enter();
    Open(PUX_PanelType::Skin);
    const std::string list = std::string(kGallery) + "Scroll View/list/";
    EXPECT_EQ(Pager(), "1/17");
    EXPECT_FALSE(Shown(list + "leftBtn"));
    // Fifty tiles at three to a page make 17 pages, the last holding two. Sixteen taps lead from
    // page 1 to page 17.
    for (int page = 2; page <= 17; ++page) {
        Click(list + "rightBtn");
        Step(40);
        EXPECT_EQ(Pager(), std::to_string(page) + "/17");
    }
    EXPECT_FALSE(Shown(list + "rightBtn"));
    EXPECT_TRUE(Shown(list + "leftBtn"));
    // The position runs from 0 to 1 over 16 steps, so the page shown as p sits at (p - 1) / 16.
    EXPECT_NEAR(PageTool().sRect->HorizontalNormalizedPosition(), 1.0f, 1e-4f);

    // From page 4, a release halfway to page 5 with a push of half a page lands exactly between
    // pages 5 and 6: the lower one wins.
    auto& pager = PageTool();
    // Half a page, as pages lie 1/16 apart. Sixteenths and thirty-seconds are exact in a float, so
    // the tie below is a true one and not decided by rounding.
    pager.sensitivity = 1.0f / 32;
    engine::PointerEventData drag;
    pager.sRect->SetHorizontalNormalizedPosition(4.0f / 16);
    pager.OnBeginDrag(drag);
    // The release is at 5/16, and the push of 1/32 to the right brings it to 5.5/16. Positions
    // 5/16 and 6/16 are then equally near; the lower wins, and the pager, counting from 1, shows
    // it as 6/17.
    pager.sRect->SetHorizontalNormalizedPosition(5.5f / 16 - 1.0f / 32);
    pager.OnEndDrag(drag);
    Step(60);
    EXPECT_EQ(Pager(), "6/17");
    EXPECT_NEAR(pager.sRect->HorizontalNormalizedPosition(), 5.0f / 16, 1e-4f);
    // A drag back to the left settles on the page behind.
    pager.OnBeginDrag(drag);
    // 4.8/16 alone would be nearest to 5/16 again. The push now goes left, giving 4.3/16, which
    // settles on 4/16, shown as 5/17.
    pager.sRect->SetHorizontalNormalizedPosition(4.8f / 16);
    pager.OnEndDrag(drag);
    Step(60);
    EXPECT_EQ(Pager(), "5/17");
}

TEST_F(SkinPanelTest, AFingerSwipingTwoTilesLeftTurnsOnePage) {
    Enter();
    Open(PUX_PanelType::Skin);
    // Tile 3 is locked for a fresh player, so a press on it that counted as a tap would raise a
    // toast. The empty toast list at the end rests on this choice.
    const engine::Vec2 from = ScreenCentreOf(TilePath(3) + "skinItem");
    const engine::Vec2 to = ScreenCentreOf(TilePath(1) + "skinItem");
    engine::Input::InjectPointerDown(from);
    Step();
    for (int k = 1; k <= 8; ++k) {
        // The way is covered in eight equal moves, one per frame, so the scroll view sees a drag
        // in progress and not a single jump.
        engine::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(k) / 8));
        Step();
    }
    engine::Input::InjectPointerUp(to);
    Step(60);
    EXPECT_EQ(Pager(), "2/17");
    EXPECT_NEAR(PageTool().sRect->HorizontalNormalizedPosition(), 1.0f / 16, 1e-4f);
    EXPECT_TRUE(toasts.empty()) << "a swipe is no tap";
}

}  // namespace
}  // namespace cathousetest
