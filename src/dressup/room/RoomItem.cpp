/*
 * Fits a placed item's selection frame, collider and depth to its picture, and shows or hides the
 * frame by moving it between two child nodes. Sizes come from PixelSize, which for a body is the
 * drawn part of the picture, so the picture has to be set before AutoSetPosAndScale. While the
 * frame is shown, Update lays it out again from the clamped scale. The selected item is shared
 * through DataManager and MyRayCast, and a new item takes over both in Start. SaveDynamicData
 * carries the node's state back into the record.
 */
#include "dressup/room/RoomItem.h"

#include <algorithm>

#include "dressup/data/DataManager.h"
#include "dressup/room/MyRayCast.h"
#include "dressup/room/RoomBodyPicture.h"
#include "dressup/room/SpriteAngleButton.h"
#include "platform/core/Node.h"
#include "platform/render/Texture.h"

namespace dressup {
namespace {

// Turns picture pixels into local units; the divisions by 200 further down are half a size in
// these units.
constexpr float kPixelsPerUnit = 100;
// The line pictures' own lengths, which the edge line scales divide by.
constexpr float kSideLineLength = 786;
constexpr float kTopLineLength = 448;
// The collider is this many pixels smaller than the picture in each direction.
constexpr float kColliderInset = 20;
// The frame's buttons and line thickness in room units, kept whatever the item's scale.
constexpr float kControlSize = 1.1f;
constexpr float kLineThickness = 0.07f;

// Frame parts that are not set are skipped, here and in Stretch.
void Place(const engine::Ref<engine::Node>& node, float x, float y) {
    if (node) node->SetLocalPosition({x, y, 0});
}

void Stretch(const engine::Ref<engine::Node>& node, float x, float y) {
    if (node) node->SetLocalScale({x, y, 1});
}

}  // namespace

engine::SpriteRenderer* RoomItem::MyImage() {
    if (!image_) image_ = GetComponent<engine::SpriteRenderer>();
    return image_.Get();
}

void RoomItem::Awake() { collider_ = GetComponent<engine::BoxCollider>(); }

void RoomItem::Start() {
    if (!startSelected) return;
    // A reference to the shared selection, so the assignment below changes it for everyone.
    auto& selection = DataManager::Instance().CurrentRaySelect;
    if (selection && selection.Get() != GetNode())
        if (auto* previous = selection->GetComponent<RoomItem>()) previous->DisableLine();
    // The ray caster keeps its own last item, which can differ from the shared selection, so its
    // frame is hidden as well.
    if (MyRayCast* ray = MyRayCast::instance.Get())
        if (RoomItem* before = ray->beforeItem.Get(); before != nullptr && before != this) before->DisableLine();
    ShowLine();
    selection = GetNode();
    if (MyRayCast::instance) MyRayCast::instance->beforeItem = this;
}

void RoomItem::Update() {
    // PlacePreview in RoomSaveItem clamps to the same limits; change them together.
    const float low = isBody ? 0.4f : 0.3f;
    const float high = isBody ? 0.7f : 1.0f;
    const engine::Vec3 scale = GetNode()->LocalScale();
    const engine::Vec3 clamped{std::clamp(scale.x, low, high), std::clamp(scale.y, low, high), 0};
    GetNode()->SetLocalScale(clamped);
    // A hidden frame is not laid out; it catches up in the first Update after it is shown.
    if (GetShowState()) KeepFrameSize(clamped);
}

void RoomItem::KeepFrameSize(engine::Vec3 scale) {
    // The scale is a divisor below.
    if (scale.x <= 0 || scale.y <= 0) return;
    // A small item gets a frame wide enough that its buttons never cover each other or the item.
    const engine::Vec2 size = PixelSize() / kPixelsPerUnit;
    // The frame is scaled along with the item, so a fixed room size is divided by the scale. For a
    // picture 100 pixels wide at scale 0.5, half the picture is 0.5, but the buttons need 1.2 *
    // 1.1 / 0.5 = 2.64, so halfW is 2.64, or 1.32 in room units.
    const float halfW = std::max(size.x / 2, 1.2f * kControlSize / scale.x);
    const float halfH = std::max(size.y / 2, 1.2f * kControlSize / scale.y);
    Place(leftTopButton, -halfW, halfH);
    Place(rightTopButton, halfW, halfH);
    Place(leftDownButton, -halfW, -halfH);
    Place(rightDownButton, halfW, -halfH);
    Place(leftLine, -halfW, 0);
    Place(rightLine, halfW, 0);
    Place(topLine, 0, halfH);
    Place(downLine, 0, -halfH);
    for (const auto& button : {leftTopButton, rightTopButton, leftDownButton, rightDownButton}) {
        if (!button) continue;
        auto* renderer = button->GetComponent<engine::SpriteRenderer>();
        if (renderer == nullptr || !renderer->sprite) continue;
        const engine::Vec2 art = renderer->sprite->PixelSize() / kPixelsPerUnit;
        if (art.x <= 0 || art.y <= 0) continue;
        // Button art of 110 pixels is 1.1 units; at item scale 0.5 the button gets scale 2, and
        // the two cancel out to 1.1 room units.
        button->SetLocalScale({kControlSize / (art.x * scale.x), kControlSize / (art.y * scale.y), 1});
    }
    // Scales a line so its art covers the extent, given in the item's local units. Thickness is
    // divided by the item's scale to stay constant, while the length already is local.
    const auto stretch = [](const engine::Ref<engine::Node>& line, engine::Vec2 extent) {
        if (!line) return;
        auto* renderer = line->GetComponent<engine::SpriteRenderer>();
        if (renderer == nullptr || !renderer->sprite) return;
        const engine::Vec2 art = renderer->sprite->PixelSize() / kPixelsPerUnit;
        if (art.x > 0 && art.y > 0) line->SetLocalScale({extent.x / art.x, extent.y / art.y, 1});
    };
    stretch(leftLine, {kLineThickness / scale.x, 2 * halfH});
    stretch(rightLine, {kLineThickness / scale.x, 2 * halfH});
    stretch(topLine, {2 * halfW, kLineThickness / scale.y});
    stretch(downLine, {2 * halfW, kLineThickness / scale.y});
}

engine::Rect RoomItem::BodyFrame() {
    engine::SpriteRenderer* renderer = MyImage();
    const std::shared_ptr<engine::Sprite> picture = renderer ? renderer->sprite : nullptr;
    // Measuring visits the picture's pixels and Update asks for the size each frame while the
    // frame is shown, so the box is kept until the sprite changes. A vector picture, or one
    // without a texture, is stored as an empty box and falls through to the estimate.
    if (picture && picture != measured_) {
        measured_ = picture;
        const engine::Texture* pixels = picture->IsVector() ? nullptr : picture->GetTexture();
        measuredFrame_ = pixels ? DrawnBounds(*pixels) : engine::Rect{};
    }
    if (picture && measuredFrame_.width > 0 && measuredFrame_.height > 0) return measuredFrame_;
    // Nothing to measure: the saved look's size, centred on a screen-sized picture.
    const engine::Vec2 line = DataManager::GetLineXY(myRoomJsonObject ? myRoomJsonObject->ratio : 0);
    // The saved size is for a 1080 by 1920 screen. On a screen 540 wide, a line width of 400
    // becomes 200, and the left edge is (540 - 200) / 2 - 10 = 160.
    const float w = line.x * static_cast<float>(DataManager::wide()) / 1080.0f;
    const float h = line.y * static_cast<float>(DataManager::height()) / 1920.0f;
    return {(static_cast<float>(DataManager::wide()) - w) / 2 - kColliderInset / 2,
            (static_cast<float>(DataManager::height()) - h) / 2 - kColliderInset / 2, w, h};
}

engine::Vec2 RoomItem::PixelSize() {
    if (isBody) {
        const engine::Rect frame = BodyFrame();
        return {frame.width, frame.height};
    }
    engine::SpriteRenderer* renderer = MyImage();
    // Without pixels the size is zero, which makes KeepFrameSize fall back to its minimum frame.
    if (renderer == nullptr || !renderer->sprite || !renderer->sprite->HasPixels()) return {};
    return renderer->sprite->PixelSize();
}

// Lays the frame out for an unscaled item; KeepFrameSize later replaces these values while the
// frame is shown. Call it again after changing the picture, since the collider is sized here and
// not in Update.
void RoomItem::AutoSetPosAndScale() {
    const engine::Vec2 size = PixelSize();
    const float w = size.x;
    const float h = size.y;
    Place(leftTopButton, -w / 200, h / 200);
    Place(rightTopButton, w / 200, h / 200);
    Place(leftDownButton, -w / 200, -h / 200);
    Place(rightDownButton, w / 200, -h / 200);
    Place(leftLine, -0.5f * w / kPixelsPerUnit, 0);
    Place(rightLine, 0.5f * w / kPixelsPerUnit, 0);
    Place(topLine, 0, 0.5f * h / kPixelsPerUnit);
    Place(downLine, 0, -0.5f * h / kPixelsPerUnit);
    // The line art is stretched along its length: a picture 393 pixels high gives 393 / 786 = 0.5.
    Stretch(leftLine, 1, h / kSideLineLength);
    Stretch(rightLine, 1, h / kSideLineLength);
    Stretch(topLine, w / kTopLineLength, 1);
    Stretch(downLine, w / kTopLineLength, 1);
    // The collider is looked up in Awake; without one, the body's frame is not moved either. A
    // width of 220 pixels gives (220 - 20) / 100 = 2 units.
    if (engine::BoxCollider* collider = Collider()) {
        collider->size.x = (w - kColliderInset) / kPixelsPerUnit;
        collider->size.y = (h - kColliderInset) / kPixelsPerUnit;
        if (isBody && GetNode()->ChildCount() > 0) {
            // A body picture has its pivot at the lower-left corner, so its frame moves onto the doll.
            const engine::Vec2 middle = BodyFrame().Center() / kPixelsPerUnit;
            const engine::Vec3 centre{middle.x, middle.y, 0};
            // The first child is the holder of the shown frame, so moving it moves the whole
            // frame.
            GetNode()->GetChild(0)->SetLocalPosition(centre);
            collider->center = centre;
        }
    }
    if (engine::SpriteRenderer* renderer = MyImage()) ApplyDepth(static_cast<float>(renderer->sortingOrder));
}

void RoomItem::SaveDynamicData() {
    if (!myRoomJsonObject) return;
    const engine::Vec3 position = GetNode()->LocalPosition();
    myRoomJsonObject->xPos = position.x;
    myRoomJsonObject->yPos = position.y;
    // The record has one scale number, and x stands for both axes.
    myRoomJsonObject->myScale = GetNode()->LocalScale().x;
    engine::SpriteRenderer* renderer = MyImage();
    myRoomJsonObject->layerIndex = renderer ? renderer->sortingOrder : 0;
    myRoomJsonObject->FlipDir = renderer && renderer->flipX ? 1 : 0;
}

engine::Node* RoomItem::ShownHolder() const { return GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr; }

engine::Node* RoomItem::HiddenHolder() const {
    return GetNode()->ChildCount() > 1 ? GetNode()->GetChild(1) : nullptr;
}

void RoomItem::ShowLine() {
    if (drawTransform && ShownHolder()) drawTransform->SetParent(ShownHolder(), false);
    CanMove = true;
}

void RoomItem::DisableLine() {
    // Without a second child there is nowhere to hide the frame, so the item stays as it is.
    if (!drawTransform || HiddenHolder() == nullptr) return;
    drawTransform->SetParent(HiddenHolder(), false);
    // ReverseShow may have pulled the item to the front depth; this puts it back to the depth of
    // its own sorting order.
    if (engine::SpriteRenderer* renderer = MyImage()) ApplyDepth(static_cast<float>(renderer->sortingOrder));
    CanMove = false;
}

// Differs from GetShowState when the frame hangs under neither holder: this gives true,
// GetShowState false.
bool RoomItem::GetState() const { return drawTransform && drawTransform->Parent() != HiddenHolder(); }

bool RoomItem::GetShowState() const { return drawTransform && drawTransform->Parent() == ShownHolder(); }

bool RoomItem::ReverseShow(engine::Ref<engine::Node>& selected) {
    CanMove = !CanMove;
    engine::Node* target = GetShowState() ? HiddenHolder() : ShownHolder();
    if (drawTransform && target != nullptr) drawTransform->SetParent(target, false);
    // Asked again after the move, so the answer reflects where the frame is now.
    if (!GetShowState()) {
        selected = nullptr;
        return false;
    }
    // Changes the depth alone; the sorting order stays, which lets DisableLine undo this.
    ApplyDepth(static_cast<float>(DataManager::Instance().LayerMaxIndex));
    selected = GetNode();
    return true;
}

void RoomItem::SetBodyImage(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* renderer = MyImage()) renderer->SetSprite(std::move(sprite));
}

void RoomItem::BringToFront() {
    if (!leftTopButton) return;
    if (auto* button = leftTopButton->GetComponent<SpriteAngleButton>()) button->OnClickLayerTopButton();
}

void RoomItem::ApplyDepth(float sortingOrder) {
    engine::Vec3 position = GetNode()->LocalPosition();
    // Order 0 gives z -1 and order 601 gives -1.601.
    position.z = -(sortingOrder / 1000.0f) - 1;
    GetNode()->SetLocalPosition(position);
}

}  // namespace dressup
