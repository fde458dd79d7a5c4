/*
 * Assembles the saved-look slots, the save button, the capture service with its two previews, and
 * the photo buttons, mostly by creating nodes and linking component fields. A slot has two halves:
 * a doll with its own camera on a distant stage, and a cell in the strip that shows the miniature.
 * The slot cameras and the dolls' group go to the save button, and the previews go to jietu. The
 * photo buttons hold no pointer to that service; a JieTuItem finds it through jietu's shared
 * instance when pressed.
 */
#include "dressup/looks/LooksBuilder.h"

#include <string>

#include "app/views/ReturnButton.h"
#include "app/views/UiBuild.h"
#include "dressup/looks/CurrentLook.h"
#include "dressup/looks/JieTuItem.h"
#include "dressup/looks/ScreenShotViews.h"
#include "dressup/looks/SharePic.h"
#include "dressup/looks/SaveButton.h"
#include "dressup/looks/SaveItem.h"
#include "dressup/looks/SelectBodySave.h"
#include "dressup/looks/jietu.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/ResetBody.h"
#include "dressup/wardrobe/Tools.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"

namespace dressup {
namespace {

namespace ui = app::ui;

// The slot dolls stand this far apart (world units), far right of every view, so each camera
// sees its own doll only.
constexpr float kStageSpacing = 100;
// Half the height a slot camera sees: a whole doll (10 units) with a little room.
constexpr float kSlotCameraSize = 5.0f;
constexpr engine::Vec2 kToolSize{104, 104};
constexpr float kToolY = 64;
// The three tools have centres 124 apart (510, 634, 758), so at 104 wide they leave gaps of 20.
constexpr float kSaveX = 510;
constexpr float kBodyPhotoX = 634;
constexpr float kHeadPhotoX = 758;
// The miniature's inset inside its card.
constexpr float kCardInset = 12;

// The sprites are fetched once for a whole Build and shared by its slots.
struct SlotArt {
    std::shared_ptr<engine::Sprite> lock = ui::Art("UI/Looks/lock");
    std::shared_ptr<engine::Sprite> open = ui::Art("UI/Looks/slot");
    std::shared_ptr<engine::Sprite> chosen = ui::Art("UI/Looks/slot_select");
    std::shared_ptr<engine::Sprite> fresh = ui::Art("UI/Looks/slot_new");
};

engine::Camera* SlotCamera(engine::Node* stage) {
    engine::Node* node = engine::Node::Create("Camera", stage);
    // Steps back from the doll, which stays at the stage's own depth.
    node->SetLocalPosition({0, 0, -10});
    auto* camera = node->AddComponent<engine::Camera>();
    camera->orthographicSize = kSlotCameraSize;
    camera->backgroundColor = ui::kBlush;
    // Drawn on demand only: into the slot's miniature and its picture.
    camera->SetEnabled(false);
    return camera;
}

// Builds slot `n`, counted from 1, and links the doll, camera and miniature to its SaveItem. Slot
// 1 starts open with its miniature showing; the others start with the lock picture and a hidden
// miniature.
SaveItem* BuildSlot(int n, engine::Node* content, engine::Node* group, const SlotArt& art) {
    engine::Node* stage = engine::Node::Create("Slot" + std::to_string(n), group);
    stage->SetLocalPosition({kStageSpacing * static_cast<float>(n), 0, 0});
    engine::Node* doll = BuildDoll("Player (1)", stage, true);
    engine::Camera* camera = SlotCamera(stage);

    auto* cell = engine::RectTransform::CreateNode("SaveItem" + std::to_string(n), content);
    // State has to stay the cell's first child, because Build fetches this image with GetChild(0).
    engine::Image* state = ui::Picture(ui::Stretched("State", cell->GetNode()), n == 1 ? art.open : art.lock);
    engine::Button* button = ui::MakeButton(state);
    auto* display = ui::Spanned("Body", cell->GetNode(), {0, 0}, {1, 1}, {kCardInset, kCardInset}, {-kCardInset, -kCardInset});
    auto* picture = display->GetNode()->AddComponent<engine::RawImage>();
    // Lets presses through to the button behind the miniature.
    picture->raycastTarget = false;
    display->GetNode()->SetActive(n == 1);

    auto* slot = cell->GetNode()->AddComponent<SaveItem>();
    slot->saveID = static_cast<short>(n);
    slot->TargetRenderTextureTransform = doll;
    slot->dollCamera = camera;
    slot->miniature = picture;
    // The handler keeps a Ref, so a press after the slot is gone does nothing.
    button->onClick.Connect(slot, [slot = engine::Ref<SaveItem>(slot)] {
        if (slot) slot->OnClickButton();
    });
    return slot;
}

// No view size is set here: JieTuItem::AimAtHead sets both the size and the position from the main
// doll before a head picture. The camera stays disabled, so it does not draw by itself.
engine::Camera* HeadCamera() {
    engine::Node* node = engine::Node::Create("HeadCamera");
    node->SetLocalPosition({0, 0, -10});
    auto* camera = node->AddComponent<engine::Camera>();
    camera->backgroundColor = ui::kBlush;
    camera->SetEnabled(false);
    return camera;
}

// One photo preview: a frame holding the picture, a title, the share button and a close button
// that brings the dressing view back.
struct Preview {
    engine::Node* root = nullptr;
    engine::RawImage* picture = nullptr;
    engine::Text* title = nullptr;
    engine::Text* share = nullptr;
};

// Places everything from the picture's size, around a centre 60 above the middle. A 540 by 960
// picture gets a 600 by 1020 frame, its title at 60 + 510 + 70 = 640 and its buttons at 60 - 510 -
// 110 = -560. For 760 by 760 those heights are 540 and -460. The preview is returned hidden.
Preview BuildPreview(const std::string& name, engine::Node* parent, engine::Vec2 pictureSize, engine::Node* interface,
                     ResetBody* reset) {
    Preview preview;
    auto* root = ui::Stretched(name, parent);
    preview.root = root->GetNode();
    ui::Picture(root, nullptr, ui::kBlush);
    const engine::Vec2 frameSize{pictureSize.x + 60, pictureSize.y + 60};
    auto* frame = ui::Placed("Frame", preview.root, {0.5f, 0.5f}, {0, 60}, frameSize);
    ui::Decoration(frame, ui::Art("UI/Looks/photo_frame"));
    auto* shown = ui::Box("Picture", frame->GetNode(), pictureSize);
    preview.picture = shown->GetNode()->AddComponent<engine::RawImage>();
    preview.picture->raycastTarget = false;
    auto* title = ui::Placed("Title", preview.root, {0.5f, 0.5f}, {0, 60 + frameSize.y / 2 + 70}, {800, 100});
    preview.title = ui::FittedLabel(title, 64, ui::kInk);
    const float buttonsY = 60 - frameSize.y / 2 - 110;
    ui::Pill share = ui::PillButton("ShareButton", preview.root, {0.5f, 0.5f}, {90, buttonsY}, {360, 130}, ui::kRose);
    share.button->onClick.Connect([] { Tools::ShareSprite(); });
    preview.share = share.label;
    auto* close = ui::Placed("CloseButton", preview.root, {0.5f, 0.5f}, {-200, buttonsY}, {120, 120});
    ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/back")));
    // The preview's close action waits on the back stack, so the back key closes it too.
    auto* back = close->GetNode()->AddComponent<app::ReturnButton>();
    back->disObject = interface;
    // The doll and the banner come back with the dressing view's own reset.
    back->resetBody = [reset = engine::Ref<ResetBody>(reset)] {
        // The service is looked up when the preview closes, because its BodyBG and TouBG are set
        // only after both previews are built. Both are hidden, whichever one was closed.
        jietu* capture = jietu::_instance.Get();
        if (capture != nullptr && capture->BodyBG) capture->BodyBG->SetActive(false);
        if (capture != nullptr && capture->TouBG) capture->TouBG->SetActive(false);
        if (reset) reset->ResetBodyPos();
    };
    preview.root->SetActive(false);
    return preview;
}

// A null `camera` makes JieTuItem fall back to the main camera on its first press.
void BuildPhotoButton(const char* name, float x, const char* art, CameraType type, engine::Camera* camera,
                      const LooksBuilder::Parts& parts) {
    auto* rect = ui::Placed(name, parts.wardrobe->GetNode(), {0, 1}, {x, kToolY}, kToolSize);
    ui::MakeButton(ui::Picture(rect, ui::Art(art)));
    auto* item = rect->GetNode()->AddComponent<JieTuItem>();
    item->cameraType = type;
    item->mCamera = camera;
    item->DisUI = parts.interface;
    // JieTuItem::Start turns 1 by 1 into a square as wide as the screen, which suits the square
    // head preview.
    if (type == CameraType::Head) item->width = item->height = 1;
}

}  // namespace

// Uses `strip`, its content and `wardrobe` without checking them, so they must be set. The
// wardrobe's ResetBody child should already exist, as it is looked up once here and handed to both
// previews.
void LooksBuilder::Build(const Parts& parts) {
    const SlotArt art;
    engine::Node* strip = parts.strip->GetNode();
    auto* row = strip->AddComponent<SelectBodySave>();
    row->selectSprite = art.chosen;
    row->noSelectSprite = art.open;
    row->selectBg = art.fresh;
    row->jiesuoBG = ui::Art("UI/Looks/unlock");
    row->spriteIcon = ui::Art("UI/Looks/video");
    strip->AddComponent<CurrentLook>();

    // Built hidden, so the slot dolls' colour controllers wake as copies.
    engine::Node* group = engine::Node::Create("BodySaveGroup");
    group->SetActive(false);
    std::vector<engine::Ref<engine::Camera>> cameras;
    for (int n = 1; n <= kSlots; ++n) {
        SaveItem* slot = BuildSlot(n, parts.strip->content->GetNode(), group, art);
        // AllSave and `cameras` are filled in the same pass, so index 0 in both belongs to slot 1.
        row->AllSave.emplace_back(slot->GetNode()->GetChild(0)->GetComponent<engine::Image>());
        cameras.emplace_back(slot->dollCamera);
    }
    // Switching the finished group on lets its components wake with every slot in place; switching
    // it straight off leaves the dolls hidden until something shows the group.
    group->SetActive(true);
    group->SetActive(false);

    auto* saveRect = ui::Placed("SaveButton", parts.wardrobe->GetNode(), {0, 1}, {kSaveX, kToolY}, kToolSize);
    ui::MakeButton(ui::Picture(saveRect, ui::Art("UI/Looks/save")));
    auto* save = saveRect->GetNode()->AddComponent<SaveButton>();
    save->cameras = std::move(cameras);
    save->BodySaveGroup = group;

    auto* flash = ui::Decoration(ui::Stretched("Flash", parts.front), nullptr, ui::Translucent(ui::kWhite, 0.8f));
    // Only the image is disabled; its node stays active, so enabling the image is enough to show
    // the flash.
    flash->SetEnabled(false);
    auto* capture = engine::Node::Create("jietu", parts.front)->AddComponent<jietu>();
    capture->bg = flash;
    capture->Body = parts.doll;
    capture->DisUI = parts.interface;
    engine::Node* resetNode = parts.wardrobe->GetNode()->FindChild("ResetBody");
    // A wardrobe without this child is accepted: the previews then close without resetting the
    // doll.
    ResetBody* reset = resetNode ? resetNode->GetComponent<ResetBody>() : nullptr;
    const Preview body = BuildPreview("BodyBG", parts.front, {540, 960}, parts.interface, reset);
    const Preview head = BuildPreview("TouBG", parts.front, {760, 760}, parts.interface, reset);
    capture->BodyBG = body.root;
    capture->TouBG = head.root;
    capture->BodyRawImage = body.picture;
    capture->TouRawImage = head.picture;
    // The previews were created after the flash and would be drawn over it, so it moves to the end
    // of the siblings.
    flash->GetNode()->SetAsLastSibling();
    capture->GetNode()->AddComponent<SharePic>();
    auto* labels = capture->GetNode()->AddComponent<ScreenShotViews>();
    labels->SaveAsHeadText = head.title;
    labels->ShareText = body.share;
    labels->ShareSmallText = head.share;
    // The body preview's title is not handed to the label component, so it is left blank here.
    body.title->SetText("");

    // The whole-doll picture brings no camera of its own, while the head picture gets a separate
    // one, so aiming and zooming it leaves the player's view alone.
    BuildPhotoButton("BodyPhoto", kBodyPhotoX, "UI/Looks/photo_body", CameraType::Body, nullptr, parts);
    BuildPhotoButton("HeadPhoto", kHeadPhotoX, "UI/Looks/photo_head", CameraType::Head, HeadCamera(), parts);
}

}  // namespace dressup

namespace dressup {

// Sets neither a camera nor a size, so the picture takes the main camera and the full screen. The
// interface goes into BodyDisUI, not DisUI, because JieTuItem itself hides that node before the
// capture and shows it again right after, with the saved tip on success. There is no preview to
// close here.
void LooksBuilder::BuildRoomPhotoButton(engine::Node* parent, engine::Node* roomInterface, engine::Vec2 anchor,
                                        engine::Vec2 position) {
    auto* rect = ui::Placed("RoomPhoto", parent, anchor, position, {120, 120});
    ui::MakeButton(ui::Picture(rect, ui::Art("UI/Looks/photo_room")));
    auto* item = rect->GetNode()->AddComponent<JieTuItem>();
    item->cameraType = CameraType::Room;
    item->BodyDisUI = roomInterface;
}

}  // namespace dressup
