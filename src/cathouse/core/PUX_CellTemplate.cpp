/*
 * Builds the node tree of a board cell in code and registers it, with two flash effects, as
 * templates. BuildCell also attaches PUX_Item and PUX_Ball and links them to the nodes they drive.
 * PUX_Ball finds parts by node name and restores its place by sibling index, so names and creation
 * order matter beyond this code. Registration has to come before the first request for one of
 * these paths.
 */
#include "cathouse/core/PUX_CellTemplate.h"

#include <spdlog/fmt/fmt.h>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Item.h"
#include "cathouse/core/PUX_Ball.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "platform/io/Templates.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
constexpr int kColumns = 4;
constexpr int kRows = 3;

std::shared_ptr<engine::Sprite> Art(const char* name) { return PUX_AssetManager::Instance().Sprite(name); }

engine::Node* BuildCell(engine::Node* parent) {
    // The number of children already under the parent gives the new cell its place, so cells fill
    // the grid row by row in creation order.
    const int index = parent != nullptr ? parent->ChildCount() : 0;
    const float column = static_cast<float>(index % kColumns);
    const float row = static_cast<float>(index / kColumns);
    // Anchors count upward from the bottom, hence the 1 - for rows. Index 5 is column 1, row 1 and
    // gets (0.375, 0.5); index 12 would be a fourth row, below the parent's edge.
    const engine::Vec2 anchor{(column + 0.5f) / kColumns, 1 - (row + 0.5f) / kRows};
    auto* cell = ui::Placed("Cell", parent, anchor, {0, 0}, {240, 212});
    engine::Node* node = cell->GetNode();

    // PUX_Ball recognises a drop on a free cell by this node's name, and then looks for "Item"
    // beside it.
    auto* background = ui::Stretched("Cell(Clone)", node);
    ui::Picture(background, Art("cell"));
    background->GetNode()->SetActive(false);

    auto* glow = ui::Stretched("highlightImg", node);
    ui::Decoration(glow, Art("highlight"));
    glow->GetNode()->SetActive(false);

    auto* lock = ui::Stretched("unLock", node);
    engine::Button* unlock = ui::MakeButton(ui::Picture(lock, Art("lock")));
    engine::Ref<engine::Node> held(node);
    unlock->onClick.Connect([held] {
        if (!held || PUX_DataManager::OnClose) return;
        const std::string format = PUX_DataManager::Instance().Text(6030);
        // The number is taken at the click from the cell's place among its siblings: index 6
        // passes 4. The format is only known at run time, so fmt checks it there and throws if it
        // is malformed.
        PUX_Tips::Show(fmt::format(fmt::runtime(format), held->GetSiblingIndex() - 2));
    });

    engine::Node* itemNode = ui::Stretched("Item", node)->GetNode();
    // Shadow, "Ball" and badge must stay in this order, as the picture returns to index 1 after a
    // drag. The surprise box and the pop-up text are children of the picture and so travel with
    // it.
    auto* shadow = ui::Placed("shadow", itemNode, {0.5f, 0.5f}, {0, -70}, {150, 34});
    ui::Decoration(shadow, Art("badge"), ui::kCatShadow);
    auto* picture = ui::Placed("Ball", itemNode, {0.5f, 0.5f}, {0, 40}, {190, 190});
    engine::Image* catImage = ui::Picture(picture, nullptr);
    auto* box = ui::Placed("Surprise", picture->GetNode(), {0.5f, 0.5f}, {0, -62}, {170, 170});
    engine::Image* boxImage = ui::Picture(box, nullptr);
    box->GetNode()->SetActive(false);
    auto* pop = ui::Placed("AddText", picture->GetNode(), {0.5f, 0.5f}, {70, 0}, {220, 60});
    engine::Text* popText = ui::Label(pop, "", 36, PUX_Look::kInk);
    popText->raycastTarget = false;
    auto* popIcon = ui::Placed("Image", pop->GetNode(), {0, 0.5f}, {-10, 0}, {44, 44});
    ui::Decoration(popIcon, Art("2021"));
    pop->GetNode()->SetActive(false);
    auto* badge = ui::Placed("Image", itemNode, {0, 1}, {38, -34}, {64, 64});
    ui::Decoration(badge, Art("badge"));
    engine::Text* level = ui::Label(ui::Stretched("LV", badge->GetNode()), "", 34, PUX_Look::kInk);
    // The topmost hit decides a drop, so a label must not catch the pointer.
    level->raycastTarget = false;
    picture->GetNode()->SetActive(false);
    badge->GetNode()->SetActive(false);

    auto* item = itemNode->AddComponent<PUX_Item>();
    // The item's `ball` and the PUX_Ball's `picture` are the same image, so disabling it through
    // the item also stops the cat from being dragged.
    item->ball = catImage;
    item->SurpriseImage = boxImage;
    item->lvImage = badge->GetNode();
    item->lvText = level;
    item->addText = popText;
    item->shadow = shadow->GetNode();
    auto* ball = picture->GetNode()->AddComponent<PUX_Ball>();
    ball->item = item;
    ball->picture = catImage;
    return node;
}

// A burst of light that the board shows for half a second.
engine::Node* BuildEffect(engine::Node* parent, const char* name, engine::Color colour) {
    auto* rect = ui::Placed(name, parent, {0.5f, 0.5f}, {0, 0}, {260, 260});
    ui::Decoration(rect, Art("highlight"), colour);
    return rect->GetNode();
}

}  // namespace

// The full "Prefabs/" paths are registered because PUX_AssetManager::Instantiate and the short
// form of ObjectPools::CreateObject add that prefix to what they are given.
void RegisterCellTemplates() {
    engine::Templates::Register("Prefabs/Other/Cell", BuildCell);
    engine::Templates::Register("Prefabs/Effects/CompoundEffect", [](engine::Node* parent) {
        return BuildEffect(parent, "CompoundEffect", ui::kMergeFlash);
    });
    engine::Templates::Register("Prefabs/Effects/DeleteIconEffect", [](engine::Node* parent) {
        return BuildEffect(parent, "DeleteIconEffect", ui::kSellFlash);
    });
}

}  // namespace PUX_Cat
