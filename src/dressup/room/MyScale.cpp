/*
 * Pressing the handle fixes the target and its position, dragging passes the target to MyTouch for
 * scaling, and releasing hands the finger back to moving.
 */
#include "dressup/room/MyScale.h"

#include "dressup/room/MyTouch.h"
#include "dressup/room/RoomItem.h"
#include "dressup/wardrobe/FontItem.h"
#include "platform/core/Node.h"

namespace dressup {

engine::Node* MyScale::Target() const {
    if (auto* sticker = GetNode()->GetComponentInParent<FontItem>()) return sticker->GetNode();
    auto* item = GetNode()->GetComponentInParent<RoomItem>();
    return item ? item->GetNode() : nullptr;
}

void MyScale::OnMouseDown() {
    target_ = Target();
    if (target_) pressedAt_ = target_->LocalPosition();
    // MyTouch::Scale works only while MoveItem is false, and moving only while it is true, so one
    // finger cannot do both.
    if (MyTouch::instance) MyTouch::instance->MoveItem = false;
}

void MyScale::OnMouseDrag() {
    if (!target_) return;
    target_->SetLocalPosition(pressedAt_);
    // Moving 50 pixels to the right adds 50 * 0.002 = 0.1 to each axis of the scale.
    if (MyTouch::instance) MyTouch::instance->Scale(target_.Get());
}

void MyScale::OnMouseUp() {
    if (MyTouch::instance) MyTouch::instance->MoveItem = true;
    target_ = nullptr;
}

void MyScale::OnDisable() {
    // Otherwise MoveItem would stay false and no item could be dragged.
    if (target_) OnMouseUp();
}

}  // namespace dressup
