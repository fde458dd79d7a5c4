/*
 * Builds the room view's node tree in one pass and returns its panel, view component and room
 * node. The two background pictures come first, then the scaled room node, then a separately
 * sorted canvas with the lower panel, the saves strip and the back button. That canvas is also
 * added to the shared scene parts.
 */
#include "app/views/RoomViewBuilder.h"

#include "app/views/RoomBackButton.h"
#include "app/views/UiBuild.h"
#include "app/views/ViewPositionHelp.h"
#include "platform/ui/Canvas.h"

namespace app {
namespace {

// Canvas units per room unit: room items are placed in world units of 100 pixels.
constexpr float kRoomScale = 100;

}  // namespace

RoomViewBuilder::Result RoomViewBuilder::Build(engine::Node* views, float viewWidth, engine::Node* playerBodys,
                                               StartSceneParts& parts) {
    Result result;
    result.panel = ui::ViewPanel("RoomView", views, viewWidth);
    engine::Node* node = result.panel->GetNode();
    node->AddComponent<ViewPositionHelp>();
    result.view = node->AddComponent<RoomPlanelView>();

    ui::Picture(ui::Placed("roomBgSprite", node, {0.5f, 0.5f}, {0, 0}, {1450, 2578}),
                ui::Art("SoureImage/store_room_thumb/3001img"));
    ui::Picture(ui::Placed("dibanSprite", node, {0.5f, 0}, {0, 380}, {1450, 1020}),
                ui::Art("SoureImage/store_room_thumb/3101img"));

    result.room = engine::Node::Create("Room", node);
    // A room item at x = 2.5 lands 250 canvas units from this node's origin.
    result.room->SetLocalScale({kRoomScale, kRoomScale, 1});

    auto* gridsRect = ui::Stretched("RoomCanvas", node);
    auto* canvas = gridsRect->GetNode()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 701;
    parts.CanvasArray_SaceScroll_701.emplace_back(canvas);
    engine::Node* grids = gridsRect->GetNode();

    // Covers the lower 30% of the canvas. The saves strip starts from the same 0.3 line, so change
    // both anchors together.
    auto* panel = ui::Spanned("RoomPanel", grids, {0, 0}, {1, 0.3f});
    ui::Picture(panel, nullptr, ui::kPaper);
    // The tabs hang 130 units down from the panel's top edge and Pages stops 130 below it, so the
    // two meet without overlapping.
    auto* tabs = ui::Spanned("Tabs", panel->GetNode(), {0, 1}, {1, 1}, {0, -130}, {0, 0});
    ui::Decoration(tabs, nullptr, ui::kMint);
    ui::Spanned("Pages", panel->GetNode(), {0, 0}, {1, 1}, {0, 0}, {0, -130});

    // From 190 to 20 units inside the right edge is 170 wide: one 150 cell plus the 10 of padding
    // ScrollGrid adds on each side.
    auto* saves = ui::Spanned("SaveItemRect", grids, {1, 0.3f}, {1, 1}, {-190, 30}, {-20, -230});
    ui::Decoration(ui::Stretched("Frame", saves->GetNode()), ui::Art("UI/Static/panel"), {1, 1, 1, 0.85f});
    result.view->SaveItemRect = ui::ScrollGrid(saves, true, {150, 150}, {10, 10}, 1);

    auto* back = ui::Placed("RoomBackButton", grids, {0, 1}, {90, -100}, {120, 120});
    ui::MakeButton(ui::Picture(back, ui::Art("UI/Static/back")));
    back->GetNode()->AddComponent<RoomBackButton>()->PlayerBodys = playerBodys;
    return result;
}

}  // namespace app
