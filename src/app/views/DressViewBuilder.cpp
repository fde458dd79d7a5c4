/*
 * Assembles the dressing view under the given parent: backdrop, doll, wardrobe, strip of saved
 * looks and back button. The doll is made of world sprite renderers, while the controls sit on a
 * canvas of their own with a higher sorting order. Build returns the pieces the caller has to wire
 * up and also records that canvas in the shared scene parts.
 */
#include "app/views/DressViewBuilder.h"

#include "app/views/DressupBackButton.h"
#include "app/views/UiBuild.h"
#include "app/views/ViewPositionHelp.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "platform/ui/Canvas.h"
#include "platform/world/SpriteRenderer.h"

namespace app {
namespace {

// Canvas units per doll unit: the parts are drawn at 100 pixels per unit, slightly reduced.
constexpr float kDollScale = 95;
// Lifts the doll 250 units above its parent's origin, as the wardrobe takes up the bottom of the
// view.
constexpr engine::Vec3 kDollPosition{0, 250, 0};

// A part the doll starts with. `itemId` also picks its picture, and `tinted` parts get two extra
// layers.
struct PermanentPart {
    const char* name;
    int itemId;
    int sortingOrder;
    bool tinted;
};

// The default look: back hair, body, the see-through coat and front hair, in their drawing orders.
constexpr PermanentPart kPermanentParts[] = {
    {"body", 1001, 20, false}, {"backHair", 990, 10, true}, {"clothes", 991, 70, true}, {"FrontHair", 899, 90, true}};

// Makes a child node with a sprite renderer; a null sprite gives an empty layer to be filled
// later.
engine::SpriteRenderer* Sprite(const std::string& name, engine::Node* parent, std::shared_ptr<engine::Sprite> sprite,
                               int sortingOrder) {
    auto* renderer = engine::Node::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

// Creates the doll and its default parts in the table's order; what covers what is decided by
// sortingOrder, not by that order.
engine::Node* BuildDoll(engine::Node* playerBodys) {
    engine::Node* doll = engine::Node::Create("Player", playerBodys);
    doll->SetLocalPosition(kDollPosition);
    doll->SetLocalScale({kDollScale, kDollScale, 1});
    for (const PermanentPart& part : kPermanentParts) {
        // For the body this gives "SoureImage/store_dressup_thumb/1001img".
        const std::string art = "SoureImage/store_dressup_thumb/" + std::to_string(part.itemId) + "img";
        engine::SpriteRenderer* renderer = Sprite(part.name, doll, ui::Art(art), part.sortingOrder);
        if (part.tinted) {
            // Both layers start without a picture and share the part's sorting order, so they stay
            // between the same neighbours. They exist before MakePermanentPart is given the node.
            Sprite("white", renderer->GetNode(), nullptr, part.sortingOrder);
            Sprite("line", renderer->GetNode(), nullptr, part.sortingOrder);
        }
        dressup::MakePermanentPart(renderer->GetNode(), static_cast<short>(part.itemId), part.tinted);
    }
    return doll;
}

// Makes a full-size canvas that sorts by itself and adds it to the list in `parts`.
engine::Canvas* ScrollCanvas(const std::string& name, engine::Node* parent, StartSceneParts& parts) {
    auto* rect = ui::Stretched(name, parent);
    auto* canvas = rect->GetNode()->AddComponent<engine::Canvas>();
    // Without the override the canvas would sort with its parent and the 701 below would have no
    // effect. 701 is well above the doll's highest order, 90.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 701;
    parts.CanvasArray_SaceScroll_701.emplace_back(canvas);
    return canvas;
}

}  // namespace

DressViewBuilder::Result DressViewBuilder::Build(engine::Node* views, float viewWidth, StartSceneParts& parts) {
    Result result;
    result.panel = ui::ViewPanel("DressView", views, viewWidth);
    engine::Node* node = result.panel->GetNode();
    node->AddComponent<ViewPositionHelp>();
    result.view = node->AddComponent<DressupView>();

    ui::Picture(ui::Placed("bodyBgSprite", node, {0.5f, 0.5f}, {0, 0}, {1450, 2578}),
                ui::Art("SoureImage/store_dressup_thumb/2301img"));

    result.playerBodys = engine::Node::Create("PlayerBodys", node);
    result.doll = BuildDoll(result.playerBodys);

    engine::Node* grids = ScrollCanvas("WardrobeCanvas", node, parts)->GetNode();
    // The wardrobe covers the lowest 36 percent of the canvas at any screen height.
    auto* wardrobe = ui::Spanned("WardrobePanel", grids, {0, 0}, {1, 0.36f});
    ui::Picture(wardrobe, nullptr, ui::kPaper);
    // The tabs hang from the wardrobe's top edge as a bar 130 units high, and the pages stop 130
    // short of that edge; change both numbers together.
    auto* tabs = ui::Spanned("Tabs", wardrobe->GetNode(), {0, 1}, {1, 1}, {0, -130}, {0, 0});
    ui::Decoration(tabs, nullptr, ui::kRose);
    ui::Spanned("Pages", wardrobe->GetNode(), {0, 0}, {1, 1}, {0, 0}, {0, -130});

    // A column 170 units wide (190 less 20) along the right edge, from 30 above the wardrobe to
    // 230 below the top. It leaves room for the 150-unit cells of the grid.
    auto* saves = ui::Spanned("SaveItemRect", grids, {1, 0.36f}, {1, 1}, {-190, 30}, {-20, -230});
    ui::Decoration(ui::Stretched("Frame", saves->GetNode()), ui::Art("UI/Static/panel"), {1, 1, 1, 0.85f});
    result.view->SaveItemRect = ui::ScrollGrid(saves, true, {150, 150}, {10, 10}, 1);

    auto* back = ui::Placed("DressupBackButton", grids, {0, 1}, {90, -100}, {120, 120});
    ui::MakeButton(ui::Picture(back, ui::Art("UI/Static/back")));
    // Added after the button because its Awake looks for one and connects nothing when there is
    // none.
    back->GetNode()->AddComponent<DressupBackButton>();
    return result;
}

}  // namespace app
