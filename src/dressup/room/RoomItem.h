#pragma once

#include <memory>

#include "dressup/data/RoomJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/SpriteRenderer.h"

namespace dressup {

// A placed room item: its own record, its sprite and collider, and the selection frame that is
// shown while the frame sits under the first child and hidden under the second.
class RoomItem : public engine::Component {
public:
    static constexpr int kLineOrder = 10001;
    static constexpr int kButtonOrder = 10002;

    engine::Ref<engine::Node> leftTopButton;
    engine::Ref<engine::Node> rightTopButton;
    engine::Ref<engine::Node> leftDownButton;
    engine::Ref<engine::Node> rightDownButton;
    bool isBody = false;
    engine::Ref<engine::Node> leftLine;
    engine::Ref<engine::Node> rightLine;
    engine::Ref<engine::Node> topLine;
    engine::Ref<engine::Node> downLine;
    engine::Ref<engine::Node> drawTransform;
    bool CanMove = true;
    std::shared_ptr<RoomJsonObject> myRoomJsonObject;
    // Set by the placement of a new item: it starts selected. Restored items start plain.
    bool startSelected = false;

    // The item's sprite renderer, looked up on first use.
    engine::SpriteRenderer* MyImage();
    engine::BoxCollider* Collider() const { return collider_.Get(); }

    void Awake() override;
    // A new item starts selected: the previous selection's frame is hidden.
    void Start() override;
    // Keeps the scale within the limits of the item's kind, and the frame's buttons and lines at
    // one size on the screen whatever the item's scale.
    void Update() override;

    // Fits the frame, the collider and the depth to the item's picture.
    void AutoSetPosAndScale();
    // Writes the current position, layer, scale and flip into the record.
    void SaveDynamicData();
    void ShowLine();
    void DisableLine();
    // True when the frame is not hidden.
    bool GetState() const;
    // True when the frame is shown.
    bool GetShowState() const;
    // Toggles the frame; when it is now shown, the item comes in front of all and is `selected`.
    bool ReverseShow(engine::Ref<engine::Node>& selected);
    void SetBodyImage(std::shared_ptr<engine::Sprite> sprite);
    // Sorting order above every item (LayerMaxIndex grows by one), and the frame above that,
    // through the frame's left-top button.
    void BringToFront();
    // Local z from the sorting order: a higher order is nearer the camera.
    void ApplyDepth(float sortingOrder);
    // The item's size in pixels.
    engine::Vec2 PixelSize();

private:
    // A body's frame in its picture's pixels, y up from the lower edge: around the doll as drawn.
    engine::Rect BodyFrame();
    engine::Node* ShownHolder() const;
    engine::Node* HiddenHolder() const;
    void KeepFrameSize(engine::Vec3 scale);

    engine::Ref<engine::SpriteRenderer> image_;
    engine::Ref<engine::BoxCollider> collider_;
    // The body picture last measured and the doll's box in it.
    std::shared_ptr<engine::Sprite> measured_;
    engine::Rect measuredFrame_;
};

}  // namespace dressup
