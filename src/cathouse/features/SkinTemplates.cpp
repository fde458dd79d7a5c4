/*
 * Builds the gallery tile, the gallery panel and the card of a single cat, and registers the three
 * as templates. The builders hand SkinPanel and PropertiesPanel their parts through public fields;
 * pictures and most texts are left empty for the panels and tile items to fill. Siblings made
 * later are drawn over earlier ones, so the order of the calls matters where parts overlap.
 */
#include "cathouse/features/SkinTemplates.h"

#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/PanelPieces.h"
#include "cathouse/features/PanelShells.h"
#include "cathouse/features/PropertiesPanel.h"
#include "cathouse/features/ScrollPageTool.h"
#include "cathouse/features/SkinPanel.h"
#include "platform/io/Templates.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr int kLevelsPerPage = 3;
// Fixes the length of the strip: 17 pages of 3 slots hold 51 levels. It does not follow the table,
// so a table with more levels needs a higher count here.
constexpr int kPages = 17;
constexpr Vec2 kSlot{290, 430};
constexpr Vec2 kTile{270, 410};
// The card covers the gallery it opens from.
constexpr int kCardSortAbove = 5;

using PanelPieces::Sprite;
using PanelPieces::Words;

engine::Image* CatPicture(engine::RectTransform* rect) {
    engine::Image* image = ui::Picture(rect, nullptr);
    // Keeps a sprite's proportions inside the square boxes used for it. The sprite is null at
    // first; SkinPanel::Preview sets the one in the preview.
    image->preserveAspect = true;
    return image;
}

// A gallery tile: its level on top, the cat as a button, the cat's name below it, and the lock
// caption over the silhouette of a cat not reached yet.
engine::Node* BuildTile(engine::Node* parent) {
    // SkinPanel::Create renames this node to "skinItem" plus the level, while the picture inside
    // keeps the plain name "skinItem".
    auto* tile = ui::Box("skinItemTile", parent, kTile);
    ui::Decoration(tile, ui::Art("UI/Static/panel"), engine::Color::White());
    engine::Node* node = tile->GetNode();
    Words(ui::Placed("lv", node, {0.5f, 1}, {0, -34}, {220, 52}), 36);

    auto* picture = ui::Box("skinItem", node, {220, 220}, {0, 15});
    ui::MakeButton(CatPicture(picture));
    // The mask, lock caption, name and select mark all hang under the picture, so their offsets
    // count from its centre: the name at -135 is centred below the picture's lower edge at -110.
    engine::Node* cat = picture->GetNode();
    auto* mask = ui::Stretched("mask", cat);
    ui::Decoration(mask, nullptr, engine::Color{1, 1, 1, 0.5f});
    // The mask and the select mark start hidden, the lock caption does not; the tile's item sets
    // the real state afterwards.
    mask->GetNode()->SetActive(false);
    auto* lock = ui::Box("lockTitle", cat, {220, 64}, {0, -20});
    ui::Decoration(lock, ui::Art("UI/Static/button"), PUX_Look::kInk);
    Words(ui::Spanned("titleTxt", lock->GetNode(), {0, 0}, {1, 1}, {14, 4}, {-14, -4}), 36, engine::Color::White());
    // A long name shrinks on its one line rather than climbing into the picture.
    Words(ui::Box("titleNameTxt", cat, {256, 56}, {1.4f, -135}), 30)->horizontalOverflow =
        engine::Text::HorizontalOverflow::Overflow;
    auto* select = ui::Placed("select", cat, {1, 1}, {0, 0}, {90, 48});
    ui::Decoration(select, ui::Art("UI/Static/button"), PUX_Look::kMint);
    Words(ui::Stretched("Text", select->GetNode()), 28);
    select->GetNode()->SetActive(false);
    return node;
}

// The pager under the scroll view: the page text between the two arrows.
void BuildPager(engine::Node* view) {
    // A child of the view but not of "Viewport", so the viewport's mask does not cut it off. The
    // view ends 215 below its centre and the pager starts at -290 + 55 = -235, 20 lower.
    auto* list = ui::Box("list", view, {870, 110}, {0, -290});
    engine::Node* node = list->GetNode();
    auto* page = ui::Box("pageTxt", node, {260, 90});
    Words(page, 48);
    for (const auto& [name, x, arrow] : {std::tuple{"leftBtn", -330.0f, "<"}, std::tuple{"rightBtn", 330.0f, ">"}}) {
        auto* button = ui::Box(name, node, {150, 110}, {x, 0});
        ui::MakeButton(ui::Picture(button, ui::Art("UI/Static/button"), PUX_Look::kHoney));
        // The arrow takes no touches, leaving them to the button's picture beneath it.
        ui::Label(ui::Stretched("Text", button->GetNode()), arrow, 60, PUX_Look::kInk)->raycastTarget = false;
    }
}

engine::ScrollRect* BuildScrollView(engine::Node* card, SkinPanel* panel) {
    auto* view = ui::Box("Scroll View", card, {kSlot.x * kLevelsPerPage, kSlot.y}, {0, -215});
    // Draws nothing, but gives the view a surface on which a drag can start, between the tiles
    // too.
    ui::Picture(view, nullptr, engine::Color::Clear());
    auto* scroll = view->GetNode()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Without inertia the strip does not glide on after a drag, and clamping stops it at its first
    // and last page.
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* viewport = ui::Stretched("Viewport", view->GetNode());
    viewport->GetNode()->AddComponent<engine::RectMask2D>();
    // One page more than the last full one, so every page starts at a multiple of three levels.
    auto* content = engine::RectTransform::CreateNode("Content", viewport->GetNode());
    // Tied to the left edge at full height, with the pivot on the left as well: x = 0 shows the
    // first page, which is where SkinPanel::OnShown puts it, and each further page lies 870 more
    // to the left, the second at -870.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({kSlot.x * kLevelsPerPage * kPages, 0});
    auto* grid = content->GetNode()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kSlot;
    // With a single row, filling column by column sets the tiles from left to right in the order
    // SkinPanel::Create adds them, which is by level.
    grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::MiddleLeft;
    scroll->content = content;
    scroll->viewport = viewport;
    panel->content = content;
    BuildPager(view->GetNode());
    // Added last, when the scroll rect, its content and the pager's nodes are in place. It must
    // sit on this node, because SkinPanel::OnShown looks for it beside the ScrollRect.
    view->GetNode()->AddComponent<ScrollPageTool>();
    return scroll;
}

// The preview of the selected skin: the cat on its glow, its name and its description.
void BuildPreview(engine::Node* card, SkinPanel* panel) {
    // The preview fills the card from y = 10 to 490; the scroll view begins below it at 0, and its
    // pager ends at -560, inside the card's lower edge at -650.
    auto* area = ui::Box("Ball", card, {880, 480}, {0, 250});
    engine::Node* node = area->GetNode();
    auto* floor = ui::Stretched("floor", node);
    ui::Decoration(floor, ui::Art("UI/Static/panel"), engine::Color::White());
    ui::Decoration(ui::Box("sun", floor->GetNode(), {380, 380}, {0, 60}), Sprite("sun"));
    // Same centre as the glow and made after it, so the cat stands in front.
    auto* ball = ui::Box("ball", floor->GetNode(), {300, 300}, {0, 60});
    panel->ball = CatPicture(ball);
    panel->ball->raycastTarget = false;
    panel->ballName = Words(ui::Box("name", node, {820, 64}, {0, -135}), 50);
    panel->ballDes = Words(ui::Box("des", node, {820, 50}, {0, -198}), 36);
}

engine::Node* BuildSkinPanel(engine::Node* parent) {
    auto* panel = PopPanelBuilder::Build<SkinPanel>(parent, "SkinPanel", PUX_PanelType::Skin, 6032,
                                                    ShellSortingOrder(PUX_PanelType::Skin), {960, 1300});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    BuildPreview(card, panel);
    panel->scrollView = BuildScrollView(card, panel);
    return panel->GetNode();
}

// The card's title is the cat's level; the cat, its name and base price, and its description.
engine::Node* BuildPropertiesPanel(engine::Node* parent) {
    const int sort = ShellSortingOrder(PUX_PanelType::Skin) + kCardSortAbove;
    auto* panel = PopPanelBuilder::Build<PropertiesPanel>(parent, "PropertiesPanel", PUX_PanelType::PropertiesCatPanel,
                                                          6032, sort, {960, 1300});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    auto* cat = ui::Box("CatPanel", card, {860, 780}, {0, 150});
    engine::Node* catNode = cat->GetNode();
    auto* back = ui::Box("CatBg", catNode, {460, 460}, {0, 130});
    ui::Decoration(back, Sprite("sun"));
    auto* image = ui::Box("CatImg", back->GetNode(), {380, 380});
    panel->catImage = CatPicture(image);
    panel->catImage->raycastTarget = false;

    auto* about = ui::Box("Image", catNode, {800, 230}, {0, -250});
    ui::Decoration(about, ui::Art("UI/Static/panel"), engine::Color::White());
    engine::Node* aboutNode = about->GetNode();
    auto* level = ui::Placed("Level", aboutNode, {0, 1}, {90, -56}, {130, 72});
    ui::Decoration(level, ui::Art("UI/Static/button"), PUX_Look::kHoney);
    // Placed at the same point as the "Level" plate and made after it, so the number lies on the
    // plate. The plate ends at x = 155 and the name's box begins at 190.
    panel->catLevel = Words(ui::Placed("CatLevelTxt", aboutNode, {0, 1}, {90, -56}, {110, 64}), 44);
    panel->catName = Words(ui::Placed("NameTxt", aboutNode, {0.5f, 1}, {60, -56}, {540, 72}), 48);
    auto* coins = ui::Box("CoinBG", aboutNode, {440, 84}, {0, -50});
    ui::Decoration(coins, ui::Art("UI/Static/button"), PUX_Look::kCream);
    ui::Decoration(ui::Placed("coin", coins->GetNode(), {0, 0.5f}, {44, 0}, {64, 64}), Sprite("coin"));
    // The left inset of 84 clears the coin, which reaches from 12 to 76.
    panel->price = Words(ui::Spanned("Text", coins->GetNode(), {0, 0}, {1, 1}, {84, 4}, {-20, -4}), 44);

    // Reaches from -370 to -570 on the card, clear of the box above, whose lower edge is at 150 -
    // 250 - 115 = -215.
    auto* des = ui::Box("DesPanel", card, {800, 200}, {0, -470});
    ui::Decoration(des, ui::Art("UI/Static/panel"), PUX_Look::kCream);
    panel->des = Words(ui::Spanned("Text", des->GetNode(), {0, 0}, {1, 1}, {24, 12}, {-24, -12}), 40);
    return panel->GetNode();
}

}  // namespace

void RegisterSkinTemplates() {
    // SkinPanel::Create asks for this tile once per level, so it has to be registered before a
    // gallery is made.
    engine::Templates::Register("Prefabs/Other/skinItem", BuildTile);
    engine::Templates::Register("Prefabs/Panel/SkinPanel", BuildSkinPanel);
    engine::Templates::Register("Prefabs/Panel/PropertiesPanel", BuildPropertiesPanel);
}

}  // namespace PUX_Cat
