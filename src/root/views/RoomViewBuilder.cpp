/*
 * Builds the room panel: wall and floor, the room node with its layers, the tabbed item panel, the
 * save slots and the touch handling. One table drives tabs and pages, another the layers of both
 * the room and the slot miniatures, so saved items and placed items share layer names. The room
 * must exist before the pages, as the looks strip needs its "Body" layer, and RoomSpace is set up
 * after the controls it has to leave free. BuildClearQuestion is a second step, run once the
 * overlay canvas exists, and it completes the ClearRoom returned by Build.
 */
#include "root/views/RoomViewBuilder.h"

#include <string>
#include <vector>

#include "app/views/RoomBackButton.h"
#include "app/views/UiBuild.h"
#include "app/views/ViewPositionHelp.h"
#include "dressup/looks/LooksBuilder.h"
#include "dressup/room/BGCtr.h"
#include "app/loading/TextManager.h"
#include "app/views/ReturnButton.h"
#include "dressup/looks/SaveButton.h"
#include "dressup/room/BodyzRoom.h"
#include "dressup/room/ClearRoom.h"
#include "dressup/room/CurrentRoom.h"
#include "dressup/room/RoomButtonState.h"
#include "dressup/room/RoomCreateBody.h"
#include "dressup/room/RoomSaveItem.h"
#include "dressup/room/MyRayCast.h"
#include "dressup/room/MyTouch.h"
#include "dressup/room/RoomItemParent.h"
#include "dressup/room/RoomScrollItem.h"
#include "dressup/room/RoomSelectButton.h"
#include "dressup/room/RoomSpace.h"
#include "dressup/wardrobe/ButtonSpriteChange.h"
#include "dressup/wardrobe/DressToolsBuilder.h"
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
// Used for the tab strip, the top inset of the pages and the part that stays visible when the
// panel folds.
constexpr float kTabsHeight = 130;
// The banner keeps the top of the view.
constexpr float kTopMargin = 160;
// Decides which tab gets startSelected; it is the third entry of the table, not the first.
constexpr RoomEquipTypeID kFirstPage = RoomEquipTypeID::家具;

// Shared by two tables: kCategories for tabs and pages, kLayers for the nodes that items are
// placed under.
struct RoomCategory {
    RoomEquipTypeID type;
    // Becomes part of node names, and for a layer the entire name. BuildLooksStrip finds the
    // "Body" layer by it, so the text matters beyond display.
    const char* name;
    // Number of the item whose thumbnail is the tab's icon: 3201 gives
    // "SoureImage/store_room_thumb/3201thumb". It is 0 where it is not read, for None and in
    // kLayers.
    int iconItem;
};

// Tabs and pages in this order; the drawing order of placed items comes from their layers.
constexpr RoomCategory kCategories[] = {
    {RoomEquipTypeID::墙面, "墙面", 3001}, {RoomEquipTypeID::地板, "地板", 3101},
    {RoomEquipTypeID::家具, "家具", 3201}, {RoomEquipTypeID::门窗, "门窗", 3301},
    {RoomEquipTypeID::地毯, "地毯", 3401}, {RoomEquipTypeID::灯饰, "灯饰", 3501},
    {RoomEquipTypeID::挂件, "挂件", 3601}, {RoomEquipTypeID::物品, "物品", 3701},
    {RoomEquipTypeID::None, "None", 0},
};

// Slots are numbered from 1, so their save IDs run from 1 to 6.
constexpr int kRoomSlots = 6;
// A saved look's card in the strip: the look pictures are screen-shaped.
constexpr engine::Vec2 kLookCell{150, 250};
// Six slots and five gaps take 6 * 140 + 5 * 8 = 880. On a 1920-high view the column is 1084 high
// and its slot area 934, so all six fit without scrolling.
constexpr float kSlotSize = 140;
constexpr float kSlotSpacing = 8;
// Canvas units per room unit in a slot's miniature, and the room point at its centre.
constexpr float kPreviewScale = 9;
// Negative, so the miniature is shifted up: the room point at y -0.8 lands on the middle of the
// card.
constexpr float kPreviewCentreY = -0.8f;
constexpr int kClearQuestionText = 100160;
constexpr int kClearText = 100161;
constexpr int kCancelText = 100162;

// Walls and floors change the background, so only the other categories and bodies get a layer.
constexpr RoomCategory kLayers[] = {
    {RoomEquipTypeID::地毯, "地毯", 0}, {RoomEquipTypeID::门窗, "门窗", 0}, {RoomEquipTypeID::挂件, "挂件", 0},
    {RoomEquipTypeID::家具, "家具", 0}, {RoomEquipTypeID::灯饰, "灯饰", 0}, {RoomEquipTypeID::物品, "物品", 0},
    {RoomEquipTypeID::Body, "Body", 0},
};

// One room save slot: its card, the miniature room (first child, a layer per category) over a
// small wall and floor, and its number.
dressup::RoomSaveItem* BuildSlot(int n, engine::Node* grid, dressup::RoomButtonState& states) {
    auto* rect = ui::Box("RoomSaveItem" + std::to_string(n), grid, {kSlotSize, kSlotSize});
    engine::Node* node = rect->GetNode();
    // Slot 1 starts with the selected picture and slots 2 to 6 with the locked one. Both are read
    // from states, which must therefore be filled before this call.
    engine::Image* card = ui::Picture(rect, n == 1 ? states.SelectState : states.LockState);
    ui::MakeButton(card);
    engine::Node* preview = engine::Node::Create("Preview", node);
    // The shift cancels the scaled centre: 0.8 * 9 = 7.2 up, and the room point -0.8 scales to
    // -7.2, which together give 0.
    preview->SetLocalPosition({0, -kPreviewCentreY * kPreviewScale, 0});
    preview->SetLocalScale({kPreviewScale, kPreviewScale, 1});
    // Same names and order as the layers BuildRoom makes, so the miniature mirrors the structure
    // of the room.
    for (const RoomCategory& layer : kLayers) engine::Node::Create(layer.name, preview);
    auto* slot = node->AddComponent<dressup::RoomSaveItem>();
    slot->saveID = static_cast<short>(n);
    // The floor's top edge sits at room y -5.1, as in the view.
    const float floorTop = (-5.1f - kPreviewCentreY) * kPreviewScale;
    // Wall and floor are created after the preview so that it stays the first child. They have no
    // picture yet; the defaults below are stored for that.
    slot->previewWall = ui::Decoration(ui::Box("PreviewWall", node, {kSlotSize - 16, kSlotSize - 16}), nullptr);
    // Measured from the card's middle, the strip reaches from -70 + 8 = -62 up to floorTop, (-5.1
    // + 0.8) * 9 = -38.7, so it is about 23 high.
    slot->previewFloor = ui::Decoration(
        ui::Spanned("PreviewFloor", node, {0, 0.5f}, {1, 0.5f}, {8, -kSlotSize / 2 + 8}, {-8, floorTop}), nullptr);
    // The same wall and floor pictures that Build gives the view at the start, so a slot's
    // defaults match the initial room.
    slot->defaultWall = ui::Art("SoureImage/store_room_thumb/3001img");
    slot->defaultFloor = ui::Art("SoureImage/store_room_thumb/3101img");
    auto* number = ui::Placed("Number", node, {0, 1}, {24, -24}, {40, 40});
    ui::Decoration(number, ui::Art("UI/Static/button"), ui::kRose);
    ui::Label(ui::Stretched("Text", number->GetNode()), std::to_string(n), 26, engine::Color::White());
    // Slots are built in rising order, so the card of slot n ends up at index n - 1.
    states.RoomSaveButtonArr.emplace_back(card);
    return slot;
}

void BuildSlotColumn(engine::RectTransform* column, RoomPlanelView& view) {
    engine::Node* node = column->GetNode();
    ui::Decoration(ui::Stretched("Frame", node), ui::Art("UI/Static/panel"), ui::Translucent(ui::kWhite, 0.85f));
    // One state object serves the whole column. Its pictures are assigned before the loop at the
    // end, because BuildSlot reads them at once.
    auto* states = node->AddComponent<dressup::RoomButtonState>();
    states->SelectState = ui::Art("UI/Room/Slot/pressdown");
    states->NoSelectState = ui::Art("UI/Room/Slot/bg");
    states->LockState = ui::Art("UI/Room/Slot/lock");
    states->RoomSaveIcon = states->NoSelectState;
    states->buyIcon = ui::Art("UI/Looks/video");
    states->succeedIcon = states->NoSelectState;

    auto* save = ui::Placed("SaveRoomButton", node, {0.5f, 1}, {0, -72}, {116, 116});
    // The instance is looked up at the moment of the tap, not when the button is built, so
    // SaveButton may be created later. With none present the tap does nothing.
    ui::MakeButton(ui::Picture(save, ui::Art("UI/Room/save")))->onClick.Connect([] {
        if (dressup::SaveButton::Instance) dressup::SaveButton::Instance->OnClickSaveRoom();
    });
    // The 140 left free at the top holds the save button, which spans 14 to 130 below the column's
    // edge.
    auto* slots = ui::Spanned("Slots", node, {0, 0}, {1, 1}, {0, 10}, {0, -140});
    view.SaveItemRect = ui::ScrollGrid(slots, true, {kSlotSize, kSlotSize}, {kSlotSpacing, kSlotSpacing}, 1);
    for (int n = 1; n <= kRoomSlots; ++n) BuildSlot(n, view.SaveItemRect->content->GetNode(), *states);
}

engine::Node* BuildRoom(engine::Node* view) {
    engine::Node* room = engine::Node::Create("Room", view);
    // On a 1920-high view the item panel ends at 0.3 * 1920 = 576; halfway from there to the top
    // is 1248, which is 288 above the centre at 960.
    room->SetLocalPosition({0, kRoomCentreY, 0});
    // At 70 a saved room of 10.8 x 19.2 units becomes 756 x 1344, and 1344 is exactly the height
    // left above the panel (1920 - 576).
    room->SetLocalScale({kRoomScale, kRoomScale, 1});
    // The layers are created in table order, carpets first and bodies last. The type on each
    // RoomItemParent links it to the categories of the item panel.
    for (const RoomCategory& layer : kLayers)
        engine::Node::Create(layer.name, room)->AddComponent<dressup::RoomItemParent>()->myEquipType = layer.type;
    return room;
}

// The saved-looks strip: one button per look slot, named after it, showing its picture.
void BuildLooksStrip(engine::RectTransform* page, engine::Node* room) {
    engine::ScrollRect* strip = ui::ScrollGrid(page, false, kLookCell, {16, 16}, 1);
    auto* looks = page->GetNode()->AddComponent<dressup::BodyzRoom>();
    const auto empty = ui::Art("UI/Looks/lock");
    for (int n = 1; n <= dressup::LooksBuilder::kSlots; ++n) {
        auto* cell = ui::Box(std::to_string(n), strip->content->GetNode(), kLookCell);
        ui::MakeButton(ui::Picture(cell, ui::Art("UI/Looks/slot")));
        // Inset by 8 on each side of the slot picture and shown with the lock art until something
        // replaces it.
        engine::Image* picture = ui::Decoration(ui::Box("Image", cell->GetNode(), kLookCell - engine::Vec2{16, 16}), empty);
        picture->preserveAspect = true;
        // Added in rising order, so look slot n has its picture at index n - 1.
        looks->images.emplace_back(picture);
        // Taken from the room's layers by name, which is why BuildRoom has to run before the pages
        // are built.
        cell->GetNode()->AddComponent<dressup::RoomCreateBody>()->ParentTrans = room->FindChild("Body");
    }
}

// Creates a tab and a page per category in one pass. The tabs divide the strip by fractions
// instead of scrolling, so another table entry makes all of them narrower.
void BuildTabsAndPages(engine::RectTransform* tabs, engine::RectTransform* pages, engine::Node* room) {
    constexpr int count = static_cast<int>(std::size(kCategories));
    std::vector<dressup::RoomSelectButton*> selects;
    engine::Node* nonePage = nullptr;
    for (int i = 0; i < count; ++i) {
        const RoomCategory& category = kCategories[i];
        // With nine entries on 1080 units a tab gets 120. The third one runs from 2/9 to 3/9, or
        // 240 to 360, and its 6-unit insets leave 108 for the 96-wide icon.
        const float from = static_cast<float>(i) / count;
        const float to = static_cast<float>(i + 1) / count;
        auto* tab = ui::Spanned(std::string("Tab") + category.name, tabs->GetNode(), {from, 0}, {to, 1}, {6, 8},
                                {-6, -8});
        ui::Picture(tab, nullptr, ui::kPaper);
        auto* icon = ui::Placed("RoomSelectButton", tab->GetNode(), {0.5f, 0.5f}, {0, 0}, {96, 96});
        // None is no item category here: its tab and page show the saved looks.
        const bool looks = category.type == RoomEquipTypeID::None;
        ui::MakeButton(ui::Picture(icon, ui::Art(looks ? std::string("UI/Room/looks_tab")
                                                       : "SoureImage/store_room_thumb/" +
                                                             std::to_string(category.iconItem) + "thumb")));
        auto* select = icon->GetNode()->AddComponent<dressup::RoomSelectButton>();
        select->myEquipType = category.type;
        select->startSelected = category.type == kFirstPage;
        selects.push_back(select);

        auto* page = ui::Stretched(std::string("Page") + category.name, pages->GetNode());
        page->GetNode()->AddComponent<engine::CanvasGroup>();
        // The looks page gets this component too, so pages can be matched to tabs by type alike.
        auto* scrollItem = page->GetNode()->AddComponent<dressup::RoomScrollItem>();
        scrollItem->myEquipType = category.type;
        if (looks) {
            BuildLooksStrip(page, room);
            nonePage = page->GetNode();
            // Skips the item grid below: BuildLooksStrip has already made this page's scroll and
            // cells, and targetParent stays unset.
            continue;
        }
        // Scrolls sideways with two rows, which need 2 * 200 + 16 = 416 of the 446 units a page
        // has on a 1920-high view.
        scrollItem->targetParent = ui::ScrollGrid(page, false, {200, 200}, {16, 16}, 2)->content->GetNode();
    }
    // A second pass, because the None entry comes last and its page does not exist yet while the
    // earlier tabs are made.
    for (auto* select : selects) select->nonePage = nonePage;
}

// The tab on the room panel's top edge that folds it down to its tabs and opens it again.
void BuildPanelToggle(engine::RectTransform* panel) {
    // Centred 34 above the panel's edge and 86 high, so it overlaps the panel by 9 and sticks out
    // by 77. As a child of the panel it moves along with it.
    auto* handle = ui::Placed("postonRoom", panel->GetNode(), {0.5f, 1}, {0, 34}, {140, 86});
    engine::Image* picture = ui::Picture(handle, ui::Art("UI/Dress/fold"));
    ui::MakeButton(picture);
    auto* toggle = handle->GetNode()->AddComponent<dressup::ButtonSpriteChange>();
    toggle->tag = "postonRoom";
    toggle->image = picture;
    toggle->suo = ui::Art("UI/Dress/fold");
    toggle->shen = ui::Art("UI/Dress/unfold");
    // Folding by this tween leaves the 130 units of the tab strip in view, so the tabs and this
    // handle stay reachable.
    toggle->dta = dressup::DressToolsBuilder::FoldTween(panel, kTabsHeight);
}

// Gathers the backgrounds of both views in one controller. The dressing view's picture is found by
// path under views, so that view has to be built first under the name "DressView"; if it is not
// found, bodyBgSprite stays unset.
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
    // Centred 380 above the view's bottom and 1020 high, so its top edge is at 890. On a 1920-high
    // view that is (890 - 960 - 288) / 70, about -5.1 in room units, the value BuildSlot uses;
    // moving the floor means changing it there too.
    engine::Image* floor = ui::Decoration(ui::Placed("dibanSprite", node, {0.5f, 0}, {0, 380}, {1450, 1020}),
                                          ui::Art("SoureImage/store_room_thumb/3101img"));
    AddBackgroundController(views, node, wall, floor);

    result.room = BuildRoom(node);

    auto* gridsRect = ui::Stretched("RoomCanvas", node);
    auto* canvas = gridsRect->GetNode()->AddComponent<engine::Canvas>();
    // Gives the canvas its own order, 701, in place of the parent's 700, and the entry in parts
    // lets the loading overlay lower it later.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 701;
    parts.CanvasArray_SaceScroll_701.emplace_back(canvas);
    engine::Node* grids = gridsRect->GetNode();

    // The 0.3 returns in the anchors of the clear button, the photo button and the slot column,
    // and kRoomCentreY is derived from it, so these change together.
    auto* panel = ui::Spanned("RoomPanel", grids, {0, 0}, {1, 0.3f});
    ui::Picture(panel, nullptr, ui::kPaper);
    auto* tabs = ui::Spanned("Tabs", panel->GetNode(), {0, 1}, {1, 1}, {0, -kTabsHeight}, {0, 0});
    ui::Decoration(tabs, nullptr, ui::kMint);
    auto* pages = ui::Spanned("Pages", panel->GetNode(), {0, 0}, {1, 1}, {0, 0}, {0, -kTabsHeight});
    BuildTabsAndPages(tabs, pages, result.room);
    BuildPanelToggle(panel);

    auto* clear = ui::Placed("ClearRoom", grids, {0, 0.3f}, {90, 90}, {120, 120});
    ui::MakeButton(ui::Picture(clear, ui::Art("UI/Room/clear")));
    result.clear = clear->GetNode()->AddComponent<dressup::ClearRoom>();
    dressup::LooksBuilder::BuildRoomPhotoButton(grids, grids, {0, 0.3f}, {230, 90});

    auto* saves = ui::Spanned("SaveItemRect", grids, {1, 0.3f}, {1, 1}, {-190, 30}, {-20, -230});
    BuildSlotColumn(saves, *result.view);

    auto* back = ui::Placed("RoomBackButton", grids, {0, 1}, {90, -240}, {120, 120});
    ui::MakeButton(ui::Picture(back, ui::Art("UI/Static/back")));
    // Hands over the doll's parent from the dressing view, which is hidden while the room is in
    // front.
    back->GetNode()->AddComponent<RoomBackButton>()->PlayerBodys = playerBodys;

    // Receives the view and everything that takes space from it: the item panel, the slot column,
    // the top margin and the buttons to keep clear of.
    auto* space = result.room->AddComponent<dressup::RoomSpace>();
    space->view = result.panel;
    space->itemPanel = panel;
    space->slotColumn = saves;
    space->topMargin = kTopMargin;
    space->avoid = {clear, back};
    // BuildRoomPhotoButton's result is not kept, so the button is found by name and joins the list
    // only if it is there.
    if (engine::Node* photo = grids->FindChild("RoomPhoto")) space->avoid.emplace_back(photo->GetComponent<engine::RectTransform>());
    result.room->AddComponent<dressup::CurrentRoom>();
    // Placed under the view and not under the room, so the room's offset and scale of 70 do not
    // apply to it.
    engine::Node* touch = engine::Node::Create("RoomTouch", node);
    touch->AddComponent<dressup::MyRayCast>();
    touch->AddComponent<dressup::MyTouch>();
    return result;
}

// Builds the popup and fills the three fields of clear that depend on it: the tween and the two
// buttons. The ClearRoom component must still be alive, as it is changed in place.
void RoomViewBuilder::BuildClearQuestion(engine::Node* overlays, dressup::ClearRoom& clear) {
    const ui::Popup popup = ui::MakePopup("ClearRoomQuestion", overlays, {900, 620});
    engine::Node* panel = popup.panel->GetNode();
    ui::Picture(ui::Stretched("Frame", panel), ui::Art("UI/Static/panel"));
    clear.confirmTween = ui::PopupTween(popup.group, panel);
    engine::Text* question = ui::FittedLabel(ui::Spanned("Question", panel, {0, 0.45f}, {1, 1}, {70, 0}, {-70, -60}), 54, ui::kInk);
    question->SetText(TextManager::Instance()(kClearQuestionText, question));
    // The two pills are 340 wide and centred at -195 and 195, so they cover -365 to -25 and 25 to
    // 365: a gap of 50, well inside the 900-wide panel.
    const ui::Pill yes = ui::PillButton("ConfirmClear", panel, {0.5f, 0}, {-195, 130}, {340, 130}, ui::kRose, 50);
    yes.label->SetText(TextManager::Instance()(kClearText, yes.label));
    clear.confirmButton = yes.button;
    const ui::Pill no = ui::PillButton("CancelClear", panel, {0.5f, 0}, {195, 130}, {340, 130}, ui::kMint, 50);
    no.label->SetText(TextManager::Instance()(kCancelText, no.label));
    // Uses the tween stored in clear above, so that assignment has to come first; cancelling and
    // ClearRoom then work on the same tween.
    no.button->GetNode()->AddComponent<ReturnButton>()->doBack1 = clear.confirmTween;
    clear.cancelButton = no.button;
}

}  // namespace app
