/*
 * Builds the dressing panel, with the background and doll on the panel itself and the wardrobe,
 * saved looks and back button on a nested canvas that sorts separately. One category table
 * produces both tabs and pages, and the equip type stored in a tab's SelectButton and a page's
 * ScrollItem pairs them. The pages start without cells and tell ScrollItem where these belong.
 * Build must create the wardrobe before the sticker builder, which gets its page by name, and call
 * the looks builder last, because it takes nodes from all the earlier steps.
 */
#include "root/views/DressViewBuilder.h"

#include "app/views/DressupBackButton.h"
#include "app/views/UiBuild.h"
#include "app/views/ViewPositionHelp.h"
#include "dressup/looks/LooksBuilder.h"
#include "dressup/wardrobe/ColorPanelBuilder.h"
#include "dressup/wardrobe/DollAreaFit.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/DressToolsBuilder.h"
#include "dressup/wardrobe/ScrollItem.h"
#include "dressup/wardrobe/SelectBGctr.h"
#include "dressup/wardrobe/SelectButton.h"
#include "dressup/wardrobe/StickerBuilder.h"
#include "dressup/wardrobe/WardrobeArt.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/world/SpriteRenderer.h"

namespace app {
namespace {

// Canvas units per doll unit: the parts are drawn at 100 pixels per unit, slightly reduced.
constexpr float kDollScale = 95;
// Lifts the doll above the view's centre, because the wardrobe covers the bottom: on a 1920-high
// view its top edge is at 0.36 * 1920 = 691, which is 269 below the centre.
constexpr engine::Vec3 kDollPosition{0, 250, 0};
// The wardrobe panel's top edge, as a fraction of the view's height.
constexpr float kWardrobeTop = 0.36f;
// Shared by the tab strip, the top inset of the pages and the dress tools, so a change keeps them
// aligned.
constexpr float kTabsHeight = 130;

// Makes a full-size nested canvas. Without overrideSorting it would sort with its parent at 700;
// with it, 701 puts the grids above the view's art. Registering it in parts lets the loading
// overlay lower it together with the views, otherwise it would stay at 701.
engine::Canvas* ScrollCanvas(const std::string& name, engine::Node* parent, StartSceneParts& parts) {
    auto* rect = ui::Stretched(name, parent);
    auto* canvas = rect->GetNode()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 701;
    parts.CanvasArray_SaceScroll_701.emplace_back(canvas);
    return canvas;
}

// One tab and one page per wardrobe category, in tab order; the tab shows a thumbnail of the
// category's first item.
struct WardrobeCategory {
    // Pairs the tab with its page, and its number becomes part of both node names.
    dressup::BigEquipTypeID type;
    // A full art path rather than an item number, because the last two entries come from other
    // folders.
    const char* icon;
};

// The first entry is the tab chosen at the start. The 字体 entry must stay in the table, since Build
// looks up its page for the stickers.
constexpr WardrobeCategory kWardrobeCategories[] = {
    {dressup::BigEquipTypeID::身体, "SoureImage/store_dressup_thumb/1001thumb"},
    {dressup::BigEquipTypeID::五官, "SoureImage/store_dressup_thumb/1091thumb"},
    {dressup::BigEquipTypeID::刘海, "SoureImage/store_dressup_thumb/899thumb"},
    {dressup::BigEquipTypeID::后头发, "SoureImage/store_dressup_thumb/990thumb"},
    {dressup::BigEquipTypeID::上衣, "SoureImage/store_dressup_thumb/1201thumb"},
    {dressup::BigEquipTypeID::半身裙, "SoureImage/store_dressup_thumb/1501thumb"},
    {dressup::BigEquipTypeID::裤子, "SoureImage/store_dressup_thumb/1601thumb"},
    {dressup::BigEquipTypeID::外套, "SoureImage/store_dressup_thumb/1701thumb"},
    {dressup::BigEquipTypeID::袜子, "SoureImage/store_dressup_thumb/1801thumb"},
    {dressup::BigEquipTypeID::鞋子, "SoureImage/store_dressup_thumb/1901thumb"},
    {dressup::BigEquipTypeID::包包, "SoureImage/store_dressup_thumb/2001thumb"},
    {dressup::BigEquipTypeID::脸上装饰, "SoureImage/store_dressup_thumb/2101thumb"},
    {dressup::BigEquipTypeID::装扮, "SoureImage/store_dressup_thumb/2201thumb"},
    {dressup::BigEquipTypeID::背景, "SoureImage/store_dressup_thumb/2301thumb"},
    {dressup::BigEquipTypeID::Cat, "UI/Source/skin/3"},
    {dressup::BigEquipTypeID::字体, "UI/Dress/tab_sticker"},
};

// Leaves 12 units of the 130-high tab strip free.
constexpr engine::Vec2 kTabSize{118, 118};
// Five cells and four gaps of 16 take 5 * 190 + 4 * 16 = 1014 of a 1080-wide page; a sixth column
// would need 1220.
constexpr engine::Vec2 kCellSize{190, 190};
// Just the count handed to ScrollGrid; BuildPage then makes the grid flexible, so the real number
// of columns follows the width.
constexpr int kCellColumns = 5;

// Gives the enum's numeric value as text. The node names and the later page lookup both go through
// it, so they cannot drift apart.
std::string CategoryNumber(dressup::BigEquipTypeID type) { return std::to_string(static_cast<int>(type)); }

// The cell itself carries the highlight picture, while the button and SelectButton sit on the
// smaller icon inside it: 92 in a 118 cell, a margin of 13 at the sides.
void BuildTab(engine::Node* strip, const WardrobeCategory& category, bool first) {
    using dressup::WardrobeArt;
    auto* frame = engine::RectTransform::CreateNode("Tab_" + CategoryNumber(category.type), strip);
    engine::Image* highlight = ui::Decoration(frame, WardrobeArt::Get(WardrobeArt::Piece::Tab));
    auto* icon = ui::Placed("Button", frame->GetNode(), {0.5f, 0.5f}, {0, 2}, {92, 92});
    engine::Image* picture = ui::Picture(icon, ui::Art(category.icon));
    picture->preserveAspect = true;
    auto* tab = icon->GetNode()->AddComponent<dressup::SelectButton>();
    tab->myEquipType = category.type;
    tab->button = ui::MakeButton(picture);
    tab->highlight = highlight;
    tab->chosenAtStart = first;
}

// The pages fill the same rect on top of each other, so each has its own CanvasGroup for being
// shown or hidden as a whole.
void BuildPage(engine::Node* pages, const WardrobeCategory& category) {
    auto* rect = ui::Stretched("Page_" + CategoryNumber(category.type), pages);
    engine::ScrollRect* scroll = ui::ScrollGrid(rect, true, kCellSize, {16, 16}, kCellColumns);
    // As many columns as the width holds: five on a phone, more on a wide tablet canvas.
    scroll->content->GetNode()->GetComponent<engine::GridLayoutGroup>()->constraint =
        engine::GridLayoutGroup::Constraint::Flexible;
    rect->GetNode()->AddComponent<engine::CanvasGroup>();
    auto* page = rect->GetNode()->AddComponent<dressup::ScrollItem>();
    page->myEquipType = category.type;
    // Cells go into the scroll's content node; placed directly on the page they would neither
    // scroll nor be laid out by the grid.
    page->targetParent = scroll->content->GetNode();
}

// The category tabs scroll sideways; every page is a vertical grid of cells stacked in one place,
// and the category switcher shows one at a time.
void BuildWardrobe(engine::RectTransform* tabs, engine::RectTransform* pages) {
    // Holds the two pictures a tab can have. BuildTab gives all tabs the unselected one, including
    // the tab chosen at the start.
    auto* highlights = tabs->GetNode()->AddComponent<dressup::SelectBGctr>();
    highlights->selectBG = dressup::WardrobeArt::Get(dressup::WardrobeArt::Piece::TabSelected);
    highlights->unSelectBG = dressup::WardrobeArt::Get(dressup::WardrobeArt::Piece::Tab);
    auto* strip = ui::Spanned("TabScroll", tabs->GetNode(), {0, 0}, {1, 1}, {8, 0}, {-8, 0});
    // With false the grid runs sideways, so the 1 means a single row.
    ui::ScrollGrid(strip, false, kTabSize, {12, 6}, 1);
    engine::Node* content = strip->GetNode()->FindChild("Content");
    bool first = true;
    for (const WardrobeCategory& category : kWardrobeCategories) {
        // Tab and page come from the same table entry in the same pass, which keeps their types
        // and order matched.
        BuildTab(content, category, first);
        BuildPage(pages->GetNode(), category);
        first = false;
    }
}

}  // namespace

DressViewBuilder::Result DressViewBuilder::Build(engine::Node* views, float viewWidth, StartSceneParts& parts) {
    Result result;
    result.panel = ui::ViewPanel("DressView", views, viewWidth);
    engine::Node* node = result.panel->GetNode();
    node->AddComponent<ViewPositionHelp>();
    result.view = node->AddComponent<DressupView>();

    // Larger than the 1080 x 1920 reference, with 185 spare at each side and 329 above and below,
    // so other screen shapes show no bare edge. The room view finds this node by its name,
    // "bodyBgSprite".
    ui::Picture(ui::Placed("bodyBgSprite", node, {0.5f, 0.5f}, {0, 0}, {1450, 2578}),
                ui::Art("SoureImage/store_dressup_thumb/2301img"));

    // A parent separate from the doll, so that the doll can be hidden as a whole and fitted to the
    // panel without touching the position and scale set on the doll itself.
    result.playerBodys = engine::Node::Create("PlayerBodys", node);
    result.playerBodys->AddComponent<dressup::DollAreaFit>()->view = result.panel;
    result.doll = dressup::BuildDoll("Player", result.playerBodys, false);
    result.doll->SetLocalPosition(kDollPosition);
    result.doll->SetLocalScale({kDollScale, kDollScale, 1});

    engine::Node* grids = ScrollCanvas("WardrobeCanvas", node, parts)->GetNode();
    dressup::ColorPanelBuilder::Build(node, kWardrobeTop);
    auto* wardrobe = ui::Spanned("WardrobePanel", grids, {0, 0}, {1, kWardrobeTop});
    ui::Picture(wardrobe, nullptr, ui::kPaper);
    // Anchored to the wardrobe's top edge, so the strip stays 130 high whatever the panel's
    // height. On a 1920-high view the panel is 691 high and the pages get the remaining 561.
    auto* tabs = ui::Spanned("Tabs", wardrobe->GetNode(), {0, 1}, {1, 1}, {0, -kTabsHeight}, {0, 0});
    ui::Decoration(tabs, nullptr, ui::kRose);
    auto* pages = ui::Spanned("Pages", wardrobe->GetNode(), {0, 0}, {1, 1}, {0, 0}, {0, -kTabsHeight});
    BuildWardrobe(tabs, pages);
    // Works only after BuildWardrobe, which creates the page and, through ScrollGrid, its
    // "Content" child.
    engine::Node* stylePage = pages->GetNode()->Find("Page_" + CategoryNumber(dressup::BigEquipTypeID::字体) + "/Content");
    dressup::StickerBuilder::Build(result.panel, result.playerBodys, stylePage);

    // Runs down the right edge, 170 wide, from 30 above the wardrobe to 230 below the top. On a
    // 1920-high view that is 721 to 1690, enough for four cards: 4 * 220 + 3 * 12 = 916.
    auto* saves = ui::Spanned("SaveItemRect", grids, {1, kWardrobeTop}, {1, 1}, {-190, 30}, {-20, -230});
    ui::Decoration(ui::Stretched("Frame", saves->GetNode()), ui::Art("UI/Static/panel"), ui::Translucent(ui::kWhite, 0.85f));
    result.view->SaveItemRect = ui::ScrollGrid(saves, true, {150, 220}, {10, 12}, 1);

    auto* back = ui::Placed("DressupBackButton", grids, {0, 1}, {90, -240}, {120, 120});
    ui::MakeButton(ui::Picture(back, ui::Art("UI/Static/back")));
    back->GetNode()->AddComponent<DressupBackButton>();
    dressup::DressToolsBuilder::Build(wardrobe, kTabsHeight, result.doll);
    // A second canvas beside the wardrobe's, registered in parts as well, so both change their
    // sorting order together.
    engine::Node* photos = ScrollCanvas("PhotoCanvas", node, parts)->GetNode();
    dressup::LooksBuilder::Build({result.view->SaveItemRect.Get(), wardrobe, photos, grids, result.doll});
    return result;
}

}  // namespace app
