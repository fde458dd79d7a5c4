/*
 * Checks how anchors, sizes and content become positions, and when that work is done. Some tests
 * force a rebuild and read the result at once; others step frames and expect the layout to pick up
 * changes by itself. A node's position runs from its parent's pivot to its own, while an anchored
 * position starts at the anchors, which explains many offsets in the expected numbers. The last
 * tests cover incremental layout: nothing may be drawn before it is laid out, no change may get
 * lost, and unchanged subtrees are not visited.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Text.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;
using engine::testing::UiTestScene;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    // Declared before parent: members are initialised in order, so the scene exists when the
    // initialiser below creates its node.
    UiTestScene scene{540, 960};
    // A 400 x 200 parent with its pivot at the centre.
    RectTransform* parent = [] {
        auto* rt = RectTransform::CreateNode("Parent", nullptr);
        rt->SetSizeDelta({400, 200});
        return rt;
    }();
};

TEST_F(LayoutTest, AnchorsOffsetsAndPivotPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        // Relative to the rectangle's own pivot, while expectedLocal is where that pivot sits
        // relative to the parent's pivot.
        Rect expectedRect;
        Vec2 expectedLocal;
    };
    // The parent spans -200..200 by -100..100. Top-left corner: anchor (-200, 100) plus (5, -5)
    // puts the pivot at (-195, 95). Stretched: sizeDelta adds to the span between the anchors, so
    // 400 - 20 = 380 wide and 200 - 40 = 160 high. Bottom strip: y is -100 + 10 = -90.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {0, -50, 100, 50}, {-195, 95}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}, {0, 0}},
        {"right edge, pivot right", {1, 0}, {1, 1}, {1, 0.5f}, {60, 0}, {0, 0}, {-60, -100, 60, 200}, {200, 0}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {-200, 0, 400, 30}, {0, -90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = RectTransform::CreateNode(c.name, parent->GetNode());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->GetRect(), c.expectedRect);
        EXPECT_EQ(rt->GetNode()->LocalPosition().xy(), c.expectedLocal);
        EXPECT_EQ(rt->AnchoredPosition(), c.anchored);
    }
}

TEST_F(LayoutTest, OffsetsMoveEdgesAndSurviveParentResize) {
    auto* panel = RectTransform::CreateNode("Panel", parent->GetNode());
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({});
    // Moving the left edge alone by 400 shrinks the width to 0. Moving the right edge by the same
    // amount restores it, so the panel ends up one parent width to the right.
    panel->SetOffsetMin({400, 0});
    panel->SetOffsetMax({400, 0});
    EXPECT_EQ(panel->OffsetMin(), (Vec2{400, 0}));
    EXPECT_EQ(panel->OffsetMax(), (Vec2{400, 0}));
    EXPECT_EQ(panel->Size(), (Vec2{400, 200}));
    EXPECT_EQ(panel->GetNode()->LocalPosition().x, 400);

    // The parent doubles in width: the panel keeps its offsets and grows with it.
    parent->SetSizeDelta({800, 200});
    LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    EXPECT_EQ(panel->Size(), (Vec2{800, 200}));
    EXPECT_EQ(panel->OffsetMin(), (Vec2{400, 0}));
    EXPECT_EQ(panel->GetNode()->LocalPosition().x, 400);

    // Moving the node directly moves its anchored position (tweens do this).
    panel->GetNode()->SetLocalPosition({100, 0, 0});
    // The panel's left edge is now at 100 - 400 = -300 and the parent's at -400, hence an offset
    // of 100.
    EXPECT_EQ(panel->OffsetMin().x, 100);
}

TEST(CanvasScalerTest, MatchesWidthOrHeight) {
    struct Case {
        Vec2 screen;
        float match;
        float expected;
    };
    // Match 0 takes the width ratio and 1 the height ratio. In between they blend geometrically:
    // 540 x 1920 has the ratios 0.5 and 1, and match 0.5 gives sqrt(0.5 * 1) = 0.7071, not the
    // mean of 0.75.
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},    {{540, 960}, 1, 0.5f},   {{1080, 1920}, 0, 1},      {{1536, 2048}, 0, 1536.0f / 1080},
        {{1536, 2048}, 1, 2048.0f / 1920}, {{540, 1920}, 0.5f, 0.70710677f}, {{1170, 2532}, 0, 1170.0f / 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(CanvasScaler::ScaleWithScreenSizeFactor(c.screen, {1080, 1920}, c.match), c.expected, 1e-5f);
    }
}

TEST(CanvasLayoutTest, RootCanvasCoversTheScreenInReferenceUnits) {
    UiTestScene scene(540, 960);
    Canvas* canvas = scene.CreateCanvas("Canvas", 0);
    auto* corner = RectTransform::CreateNode("Corner", canvas->GetNode());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 100});
    scene.Step();
    auto* rt = canvas->GetNode()->GetComponent<RectTransform>();
    EXPECT_EQ(rt->Size(), (Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The top-right corner of a 100-unit box lands on the screen's top-right pixel.
    Vec3 corners[4];
    corner->GetWorldCorners(corners);
    // Corner 2 is the top right and corner 0 the bottom left. 100 units at scale 0.5 are 50
    // pixels, so the left edge is at 540 - 50 = 490.
    EXPECT_NEAR(corners[2].x, 540, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);
    EXPECT_NEAR(corners[0].x, 490, 1e-3f);
}

TEST_F(LayoutTest, GridPlacesCellsRowByRow) {
    auto* grid = RectTransform::CreateNode("Grid", parent->GetNode());
    grid->SetSizeDelta({300, 300});
    grid->SetPivot({0, 1});
    auto* layout = grid->GetNode()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {80, 60};
    layout->spacing = {10, 5};
    layout->padding = {5, 0, 10, 0};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(RectTransform::CreateNode("Cell" + std::to_string(i), grid->GetNode()));
    RectTransform::CreateNode("Hidden", grid->GetNode())->GetNode()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Cell centres relative to the grid's top-left pivot.
    const Vec2 expected[] = {{45, -40}, {135, -40}, {225, -40}, {45, -105}, {135, -105}};
    // The first centre is (5 + 40, -(10 + 30)), from the left and top padding and half a cell.
    // Columns step by 80 + 10 = 90 and rows by 60 + 5 = 65, and the fourth cell starts the second
    // row.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->GetNode()->LocalPosition().xy(), expected[i]);
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->Size(), (Vec2{80, 60}));
    }
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 10 + 60 * 2 + 5);
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 5 + 80 * 3 + 10 * 2);
}

TEST_F(LayoutTest, ARowFitsAButtonToItsLabel) {
    auto* button = RectTransform::CreateNode("Button", parent->GetNode());
    auto* row = button->GetNode()->AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 10, 5, 5};
    row->spacing = 8;
    // With child control on and expansion off, children get their preferred sizes, so the fitted
    // width is just content, spacing and padding.
    row->childControlWidth = true;
    row->childControlHeight = true;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = button->GetNode()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* icon = RectTransform::CreateNode("Icon", button->GetNode());
    icon->GetNode()->AddComponent<Image>()->sprite = Sprite::Create(Texture::Create(40, 30));
    auto* label = RectTransform::CreateNode("Label", button->GetNode())->GetNode()->AddComponent<Text>();
    label->fontSize = 30;
    label->horizontalOverflow = Text::HorizontalOverflow::Overflow;

    const auto widthFor = [&](const std::string& text) {
        label->SetText(text);
        LayoutRebuilder::ForceRebuildLayoutImmediate(button);
        return button->Size().x;
    };
    const float shortWidth = widthFor("Go");
    const float longWidth = widthFor("Watch a video");
    EXPECT_FLOAT_EQ(shortWidth, 10 + 40 + 8 + label->UsedFont()->MeasureWidth("Go", 30) + 10);
    EXPECT_GT(longWidth, shortWidth + 100);
    // The icon sits after the left padding, the label after the icon and the spacing.
    EXPECT_FLOAT_EQ(icon->GetNode()->LocalPosition().x - icon->Size().x / 2, -longWidth / 2 + 10);
    const auto* labelRect = label->GetNode()->GetComponent<RectTransform>();
    // 58 is the left padding 10, the icon 40 and the spacing 8.
    EXPECT_FLOAT_EQ(labelRect->GetNode()->LocalPosition().x - labelRect->Size().x / 2, -longWidth / 2 + 58);
    EXPECT_FLOAT_EQ(icon->Size().y, 30);
}

// Speed may lay out only what changed; a canvas built or switched on since the last frame must
// still be laid out before anything draws it, on screen or into a capture.
TEST(DrawAfterLayoutTest, ASubtreeMadeBetweenFramesIsLaidOutBeforeItIsDrawn) {
    UiTestScene scene{100, 100};
    scene.Step();
    const auto redCorner = [] {
        // No frame is stepped here: taking the screenshot has to bring the layout up to date by
        // itself.
        const auto shot = UiTestScene::Screenshot();
        return shot && engine::testing::SameColor(shot->PixelAt(2, 2), Color{1, 0, 0, 1});
    };
    Canvas* canvas = scene.CreateCanvas("Fresh", 10);
    // Created without a size, so the cover reaches the corner pixel only by stretching over a
    // canvas that has been laid out.
    Image* image = UiTestScene::CreateImage("Cover", canvas->GetNode(), {}, {}, Color{1, 0, 0, 1});
    image->GetNode()->GetComponent<RectTransform>()->Stretch();
    EXPECT_TRUE(redCorner()) << "a canvas made since the last frame";

    canvas->GetNode()->SetActive(false);
    // This frame passes with the canvas off and before the new children exist, so it cannot lay
    // them out in advance.
    scene.Step();
    Node* later = RectTransform::CreateNode("Later", canvas->GetNode())->GetNode();
    later->GetComponent<RectTransform>()->Stretch();
    image->GetNode()->SetParent(later, false);
    canvas->GetNode()->SetActive(true);
    EXPECT_TRUE(redCorner()) << "a canvas switched on since the last frame, with new children";
}

TEST_F(LayoutTest, ASettledLayoutFollowsEachChangeOnTheNextFrame) {
    auto* canvas = RectTransform::CreateNode("Canvas", nullptr);
    canvas->GetNode()->AddComponent<Canvas>();
    auto* panel = RectTransform::CreateNode("Panel", canvas->GetNode());
    panel->SetSizeDelta({300, 400});
    auto* corner = RectTransform::CreateNode("Corner", panel->GetNode());
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetSizeDelta({20, 20});
    corner->SetAnchoredPosition({10, -10});
    auto* column = RectTransform::CreateNode("Column", panel->GetNode());
    column->SetSizeDelta({100, 300});
    auto* group = column->GetNode()->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::UpperCenter;
    RectTransform* rows[2];
    for (auto*& row : rows) {
        row = RectTransform::CreateNode("Row", column->GetNode());
        row->SetSizeDelta({100, 50});
    }
    auto* label = RectTransform::CreateNode("Label", panel->GetNode());
    label->GetNode()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* text = label->GetNode()->AddComponent<Text>();
    text->fontSize = 30;
    text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    text->SetText("Go");
    // Lets the layout settle first, so each later change has to be noticed on its own and cannot
    // ride on the initial passes.
    scene.Step(3);
    // The column's top is 150 above its centre; the first row and half of this one leave 75.
    ASSERT_FLOAT_EQ(rows[1]->GetNode()->LocalPosition().y, 150 - 50 - 25);

    panel->SetSizeDelta({500, 600});
    scene.Step();
    // The corner stays 10 units in from the panel's new top-left, (-250, 300).
    EXPECT_EQ(corner->GetNode()->LocalPosition().xy(), (Vec2{-250 + 10, 300 - 10}));

    // An inactive row gives up its place, so the second row moves up from 75 to 125.
    rows[0]->GetNode()->SetActive(false);
    scene.Step();
    EXPECT_FLOAT_EQ(rows[1]->GetNode()->LocalPosition().y, 150 - 25);

    const float shortWidth = label->Size().x;
    text->SetText("A much longer label");
    scene.Step();
    EXPECT_GT(label->Size().x, shortWidth + 100);

    const float longWidth = label->Size().x;
    // The size is assigned with no setter call to announce it, so the layout has to find the
    // change itself. Doubling the size roughly doubles the width; the factor 1.5 leaves room for
    // rounding in the glyphs.
    text->fontSize = 60;
    scene.Step();
    EXPECT_GT(label->Size().x, longWidth * 1.5f) << "a font size set directly";

    panel->GetNode()->SetActive(false);
    scene.Step();
    // Changed and stepped while hidden, the size must still be noticed once the panel is back, or
    // the label would keep the width it had at 60.
    text->fontSize = 30;
    scene.Step();
    panel->GetNode()->SetActive(true);
    scene.Step();
    EXPECT_FLOAT_EQ(label->Size().x, longWidth) << "a font size set while hidden";

    // The same for a disabled text in an active panel: frames pass between the change and the
    // switch back on.
    text->SetEnabled(false);
    scene.Step();
    text->fontSize = 60;
    scene.Step();
    text->SetEnabled(true);
    scene.Step();
    EXPECT_GT(label->Size().x, longWidth * 1.5f) << "a font size set while disabled";
}

// Counts the passes that lay out its node.
class CountingLayout : public Component, public ILayoutController {
public:
    CountingLayout() { AddRoles(kLayoutController); }
    void SetLayout() override { ++passes; }
    int passes = 0;
};

TEST_F(LayoutTest, APassVisitsOnlyTheSubtreesThatChanged) {
    auto* canvas = RectTransform::CreateNode("Canvas", nullptr);
    canvas->GetNode()->AddComponent<Canvas>();
    RectTransform* panels[2];
    CountingLayout* counters[2];
    for (int i = 0; i < 2; ++i) {
        panels[i] = RectTransform::CreateNode("Panel", canvas->GetNode());
        auto* inner = RectTransform::CreateNode("Inner", panels[i]->GetNode());
        // Stretched over its panel, so resizing the panel also changes the node that carries the
        // counter.
        inner->Stretch();
        counters[i] = inner->GetNode()->AddComponent<CountingLayout>();
    }
    scene.Step(3);
    // How many passes settling takes is left open; later checks only compare against this number.
    // Requiring more than zero proves that the counter is reached at all, without which the equal
    // counts below would mean nothing.
    const int settled[2] = {counters[0]->passes, counters[1]->passes};
    ASSERT_GT(settled[0], 0);

    scene.Step(2);
    EXPECT_EQ(counters[0]->passes, settled[0]) << "a frame without changes lays out nothing";

    // Only the first panel changes, so the second counter must stand still although both panels
    // share a canvas.
    panels[0]->SetSizeDelta({300, 300});
    scene.Step();
    EXPECT_GT(counters[0]->passes, settled[0]) << "the changed panel's subtree";
    EXPECT_FLOAT_EQ(panels[0]->GetNode()->GetChild(0)->GetComponent<RectTransform>()->Size().x, 300);
    EXPECT_EQ(counters[1]->passes, settled[1]) << "the unchanged panel's subtree is not visited";
}

}  // namespace
