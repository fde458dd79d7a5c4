#include "root/views/RoomViewBuilder.h"

#include <string>

#include "app/views/RoomBackButton.h"
#include "app/views/UiBuild.h"
#include "app/views/ViewPositionHelp.h"
#include "dressup/looks/LooksBuilder.h"
#include "dressup/room/BGCtr.h"
#include "dressup/room/ClearRoom.h"
#include "dressup/room/MyRayCast.h"
#include "dressup/room/MyTouch.h"
#include "dressup/room/RoomItemParent.h"
#include "dressup/room/RoomScrollItem.h"
#include "dressup/room/RoomSelectButton.h"
#include "dressup/room/RoomSpace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace app {
namespace {

using dressup::RoomEquipTypeID;

// Canvas units per room unit. Saved rooms are laid out for 1080 x 1920 pixels at 100 pixels per
// unit; the room is shrunk to fit the part of the view above the room panel.
constexpr float kRoomScale = 70;
// The room's centre: halfway between the room panel's top edge and the top of the view.
constexpr float kRoomCentreY = 288;
constexpr float kTabsHeight = 130;
// The banner keeps the top of the view.
constexpr float kTopMargin = 160;
constexpr RoomEquipTypeID kFirstPage = RoomEquipTypeID::家具;

struct RoomCategory {
    RoomEquipTypeID type;
    const char* name;
    int iconItem;
};

// Tabs and pages in this order; the drawing order of placed items comes from their layers.
constexpr RoomCategory kCategories[] = {
    {RoomEquipTypeID::墙面, "墙面", 3001}, {RoomEquipTypeID::地板, "地板", 3101},
    {RoomEquipTypeID::家具, "家具", 3201}, {RoomEquipTypeID::门窗, "门窗", 3301},
    {RoomEquipTypeID::地毯, "地毯", 3401}, {RoomEquipTypeID::灯饰, "灯饰", 3501},
    {RoomEquipTypeID::挂件, "挂件", 3601}, {RoomEquipTypeID::物品, "物品", 3701},
};

// Walls and floors change the background, so only the other categories and bodies get a layer.
constexpr RoomCategory kLayers[] = {
    {RoomEquipTypeID::地毯, "地毯", 0}, {RoomEquipTypeID::门窗, "门窗", 0}, {RoomEquipTypeID::挂件, "挂件", 0},
    {RoomEquipTypeID::家具, "家具", 0}, {RoomEquipTypeID::灯饰, "灯饰", 0}, {RoomEquipTypeID::物品, "物品", 0},
    {RoomEquipTypeID::Body, "Body", 0},
};

engine::Node* BuildRoom(engine::Node* view) {
    engine::Node* room = engine::Node::Create("Room", view);
    room->SetLocalPosition({0, kRoomCentreY, 0});
    room->SetLocalScale({kRoomScale, kRoomScale, 1});
    for (const RoomCategory& layer : kLayers)
        engine::Node::Create(layer.name, room)->AddComponent<dressup::RoomItemParent>()->myEquipType = layer.type;
    return room;
}

void BuildTabsAndPages(engine::RectTransform* tabs, engine::RectTransform* pages) {
    constexpr int count = static_cast<int>(std::size(kCategories));
    for (int i = 0; i < count; ++i) {
        const RoomCategory& category = kCategories[i];
        const float from = static_cast<float>(i) / count;
        const float to = static_cast<float>(i + 1) / count;
        auto* tab = ui::Spanned(std::string("Tab") + category.name, tabs->GetNode(), {from, 0}, {to, 1}, {6, 8},
                                {-6, -8});
        ui::Picture(tab, nullptr, ui::kPaper);
        auto* icon = ui::Placed("RoomSelectButton", tab->GetNode(), {0.5f, 0.5f}, {0, 0}, {104, 104});
        ui::MakeButton(ui::Picture(icon, ui::Art("SoureImage/store_room_thumb/" + std::to_string(category.iconItem) +
                                                 "thumb")));
        auto* select = icon->GetNode()->AddComponent<dressup::RoomSelectButton>();
        select->myEquipType = category.type;
        select->startSelected = category.type == kFirstPage;

        auto* page = ui::Stretched(std::string("Page") + category.name, pages->GetNode());
        page->GetNode()->AddComponent<engine::CanvasGroup>();
        engine::ScrollRect* grid = ui::ScrollGrid(page, false, {200, 200}, {16, 16}, 2);
        auto* scrollItem = page->GetNode()->AddComponent<dressup::RoomScrollItem>();
        scrollItem->myEquipType = category.type;
        scrollItem->targetParent = grid->content->GetNode();
    }
}

void AddBackgroundController(engine::Node* views, engine::Node* view, engine::Image* wall, engine::Image* floor) {
    auto* backgrounds = view->AddComponent<dressup::BGCtr>();
    backgrounds->roomBgSprite = wall;
    backgrounds->dibanSprite = floor;
    if (engine::Node* dressBackground = views->Find("DressView/bodyBgSprite"))
        backgrounds->bodyBgSprite = dressBackground->GetComponent<engine::Image>();
}

}  // namespace

RoomViewBuilder::Result RoomViewBuilder::Build(engine::Node* views, float viewWidth, engine::Node* playerBodys,
                                               StartSceneParts& parts) {
    Result result;
    result.panel = ui::ViewPanel("RoomView", views, viewWidth);
    engine::Node* node = result.panel->GetNode();
    node->AddComponent<ViewPositionHelp>();
    result.view = node->AddComponent<RoomPlanelView>();

    // Wall and floor let taps through to the room's items.
    engine::Image* wall = ui::Decoration(ui::Placed("roomBgSprite", node, {0.5f, 0.5f}, {0, 0}, {1450, 2578}),
                                         ui::Art("SoureImage/store_room_thumb/3001img"));
    engine::Image* floor = ui::Decoration(ui::Placed("dibanSprite", node, {0.5f, 0}, {0, 380}, {1450, 1020}),
                                          ui::Art("SoureImage/store_room_thumb/3101img"));
    AddBackgroundController(views, node, wall, floor);

    result.room = BuildRoom(node);

    auto* gridsRect = ui::Stretched("RoomCanvas", node);
    auto* canvas = gridsRect->GetNode()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 701;
    parts.CanvasArray_SaceScroll_701.emplace_back(canvas);
    engine::Node* grids = gridsRect->GetNode();

    auto* panel = ui::Spanned("RoomPanel", grids, {0, 0}, {1, 0.3f});
    ui::Picture(panel, nullptr, ui::kPaper);
    auto* tabs = ui::Spanned("Tabs", panel->GetNode(), {0, 1}, {1, 1}, {0, -kTabsHeight}, {0, 0});
    ui::Decoration(tabs, nullptr, ui::kMint);
    auto* pages = ui::Spanned("Pages", panel->GetNode(), {0, 0}, {1, 1}, {0, 0}, {0, -kTabsHeight});
    BuildTabsAndPages(tabs, pages);

    auto* clear = ui::Placed("ClearRoom", grids, {0, 0.3f}, {90, 90}, {120, 120});
    ui::MakeButton(ui::Picture(clear, ui::Art("UI/Static/button")));
    clear->GetNode()->AddComponent<dressup::ClearRoom>();
    dressup::LooksBuilder::BuildRoomPhotoButton(grids, grids, {0, 0.3f}, {230, 90});

    auto* saves = ui::Spanned("SaveItemRect", grids, {1, 0.3f}, {1, 1}, {-190, 30}, {-20, -230});
    ui::Decoration(ui::Stretched("Frame", saves->GetNode()), ui::Art("UI/Static/panel"), ui::Translucent(ui::kWhite, 0.85f));
    result.view->SaveItemRect = ui::ScrollGrid(saves, true, {150, 150}, {10, 10}, 1);

    auto* back = ui::Placed("RoomBackButton", grids, {0, 1}, {90, -240}, {120, 120});
    ui::MakeButton(ui::Picture(back, ui::Art("UI/Static/back")));
    back->GetNode()->AddComponent<RoomBackButton>()->PlayerBodys = playerBodys;

    auto* space = result.room->AddComponent<dressup::RoomSpace>();
    space->view = result.panel;
    space->itemPanel = panel;
    space->slotColumn = saves;
    space->topMargin = kTopMargin;
    space->avoid = {clear, back};
    engine::Node* touch = engine::Node::Create("RoomTouch", node);
    touch->AddComponent<dressup::MyRayCast>();
    touch->AddComponent<dressup::MyTouch>();
    return result;
}

}  // namespace app
