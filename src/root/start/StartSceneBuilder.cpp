/*
 * Assembles a whole scene in one call: two cameras, a canvas for the side-by-side views, a higher
 * canvas for overlays, and the manager components that hold pointers to the results. One
 * StartSceneParts travels through the view builders, which append to it, and is returned at the
 * end. The order of calls matters. The room view takes the doll's parent from the dressing view
 * and looks up that view's background by name, the spending and sign-in windows take the finished
 * store, and the managers come after everything they point to.
 */
#include "root/start/StartSceneBuilder.h"

#include "root/views/AirShowBuilder.h"
#include "root/views/DressViewBuilder.h"
#include "app/views/IpadAdaptation.h"
#include "root/views/PopWindowBuilder.h"
#include "root/views/RoomViewBuilder.h"
#include "app/views/SmallTools.h"
#include "root/views/StartViewBuilder.h"
#include "root/views/StoreViewBuilder.h"
#include "app/views/UiBuild.h"
#include "app/views/ViewMamager.h"
#include "dressup/economy/AdsTipWindow.h"
#include "dressup/economy/EconomyWindowsBuilder.h"
#include "dressup/economy/RewardWindow.h"
#include "dressup/economy/SignInBuilder.h"
#include "dressup/economy/StoreEconomyBuilder.h"
#include "dressup/wardrobe/SpendWindowBuilder.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "services/SocialEventSink.h"

namespace app {
namespace {

// Passed to both view builders and to ViewMamager::ScenesWight, so the spacing of the panels and
// the manager's idea of it agree. It also equals the reference width set in MakeCanvas.
constexpr float kViewWidth = 1080;
// Sorting orders while loading; the loading overlay lowers the views' to 180, 181 and 640.
constexpr int kViewCanvasOrder = 700;
// Above 700 and also above the 701 of the nested grid canvases, so overlays cover the scrolling
// grids too.
constexpr int kOverlayCanvasOrder = 800;

engine::Camera* MakeCamera(const std::string& name, float depth, bool main) {
    engine::Node* node = engine::Node::Create(name);
    node->SetLocalPosition({0, 0, -10});
    auto* camera = node->AddComponent<engine::Camera>();
    // 9.6 is half of 19.2, the reference height of 1920 at 100 pixels per unit.
    camera->orthographicSize = 9.6f;
    camera->depth = depth;
    camera->isMain = main;
    camera->backgroundColor = ui::kRose;
    // The second camera has the greater depth and clears nothing, so it adds to the finished
    // picture of the main camera instead of wiping it.
    camera->clearFlags = main ? engine::Camera::ClearFlags::SolidColor : engine::Camera::ClearFlags::Nothing;
    return camera;
}

engine::Canvas* MakeCanvas(const std::string& name, int order, engine::Camera* camera) {
    engine::Node* node = engine::Node::Create(name);
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    // Without a camera the canvas keeps its default render mode; the overlay canvas is made this
    // way.
    if (camera != nullptr) {
        canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
    }
    auto* scaler = node->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    return canvas;
}

void MakeDollManager(const DressViewBuilder::Result& dress, const RoomViewBuilder::Result& room, StoreView& store,
                     engine::Node* popupParent) {
    auto* manager = engine::Node::Create("PlayerManager")->AddComponent<dressup::PlayerManager>();
    manager->PlayerTransform = dress.doll;
    manager->RoomTransform = room.room;
    manager->Good_Parent = popupParent;
    // The two scrolls are optional: a missing one leaves the manager's pointer as it was.
    if (store.shopScroll) manager->TaoTransform = store.shopScroll->content->GetNode();
    if (store.roomScroll) manager->RoomTaoTransform = store.roomScroll->content->GetNode();
}

}  // namespace

StartSceneParts BuildStartScene() {
    StartSceneParts parts;
    engine::Camera* camera = MakeCamera("Main Camera", 0, true);
    // Draws the doll and the room items over the views' own art; the overlays draw over both.
    MakeCamera("BodyCamera", 1, false);

    engine::Canvas* viewCanvas = MakeCanvas("ViewCanvas", kViewCanvasOrder, camera);
    parts.CanvasArray_Static_700.emplace_back(viewCanvas);
    engine::Node* views = ui::Stretched("Views", viewCanvas->GetNode())->GetNode();
    StartGameView* start = StartViewBuilder::Build(views, parts);
    const DressViewBuilder::Result dress = DressViewBuilder::Build(views, kViewWidth, parts);
    const RoomViewBuilder::Result room = RoomViewBuilder::Build(views, kViewWidth, dress.playerBodys, parts);
    // StartViewBuilder ran before these panels existed, so the start view receives them
    // afterwards.
    start->DressRectTransform = dress.panel;
    start->RoomRectTransform = room.panel;
    start->PlayerBodys = dress.playerBodys;

    engine::Canvas* overlayCanvas = MakeCanvas("OverlayCanvas", kOverlayCanvasOrder, nullptr);
    engine::Node* overlays = ui::Stretched("Overlays", overlayCanvas->GetNode())->GetNode();
    parts.overlayParent = overlays;
    StoreView* store = StoreViewBuilder::Build(overlays);
    // The store must exist from here on, since it is passed by reference here and to
    // MakeDollManager.
    dressup::StoreEconomyBuilder::Build(*store);
    const dressup::EconomyWindowsBuilder::Windows windows = dressup::EconomyWindowsBuilder::BuildWindows(overlays);
    dressup::SpendWindowBuilder::Build(overlays, store);
    // Finds "StartContent" as a direct child of the start view's rect, so a renamed node there
    // would no longer be found.
    dressup::SignInBuilder::Build(overlays, start->StartRectTransform->GetNode()->FindChild("StartContent"), store);
    engine::Node* popups = ui::Stretched("Good_Parent", overlays)->GetNode();
    dressup::EconomyWindowsBuilder::BuildCoinAnimtion(overlays);
    // The question belongs to the room's clear button but lives on the overlay canvas, which did
    // not exist yet when the room view was built.
    if (room.clear != nullptr) RoomViewBuilder::BuildClearQuestion(overlays, *room.clear);
    PopWindow* pop = PopWindowBuilder::Build(overlays);
    AirShow* clouds = AirShowBuilder::Build(overlays);

    engine::Node* managers = engine::Node::Create("ViewMamager");
    auto* viewManager = managers->AddComponent<ViewMamager>();
    viewManager->ScenesWight = kViewWidth;
    viewManager->StartGameView_ = start;
    viewManager->DressupView_ = dress.view;
    viewManager->RoomPlanelView_ = room.view;
    viewManager->StoreView_ = store;
    viewManager->PopWindow_ = pop;
    viewManager->AdsTipWindow_ = windows.offer->GetNode();
    viewManager->RewardWindow_ = windows.reward->GetNode();
    viewManager->AirShow_ = clouds;
    managers->AddComponent<SmallTools>();
    managers->AddComponent<services::SocialEventSink>();
    MakeDollManager(dress, room, *store, popups);
    // Last, so that it meets every canvas scaler of the scene.
    managers->AddComponent<IpadAdaptation>();
    return parts;
}

}  // namespace app
