/*
 * Carries out the corner buttons' actions on whatever owns the frame. The owner is looked up
 * through the parents on each call and not stored, and a text sticker is preferred to a room item.
 * Bringing an item to the front uses the layer counter in DataManager, which all items share, and
 * then sets the frame's orders again so that it stays on top.
 */
#include "dressup/room/SpriteAngleButton.h"

#include "dressup/data/DataManager.h"
#include "dressup/room/RoomItem.h"
#include "dressup/wardrobe/FontItem.h"
#include "platform/core/Node.h"

namespace dressup {

FontItem* SpriteAngleButton::Sticker() const { return GetNode()->GetComponentInParent<FontItem>(); }

engine::Node* SpriteAngleButton::Target() const {
    if (FontItem* sticker = Sticker()) return sticker->GetNode();
    auto* item = GetNode()->GetComponentInParent<RoomItem>();
    return item ? item->GetNode() : nullptr;
}

// A room item names its own image, while a sticker's renderer is taken from its node. Null means
// there is nothing to mirror or raise.
engine::SpriteRenderer* SpriteAngleButton::TargetImage() const {
    engine::Node* target = Target();
    if (target == nullptr) return nullptr;
    if (auto* item = target->GetComponent<RoomItem>()) return item->MyImage();
    return target->GetComponent<engine::SpriteRenderer>();
}

void SpriteAngleButton::Start() { SetFrameOrders(); }

void SpriteAngleButton::OnClickDeleButtonDo() {
    // A sticker is only disabled and its node is kept; the destruction below is for room items.
    if (FontItem* sticker = Sticker()) {
        sticker->SetEnable(false);
        return;
    }
    engine::Node* target = Target();
    if (target == nullptr) return;
    // Gone from sight and from taps at once; freed at the end of the frame, since this button
    // is part of it and is still being called.
    target->SetActive(false);
    // The shared selection is let go only if it is this item, so deleting one item leaves
    // another's selection in place.
    auto& selection = DataManager::Instance().CurrentRaySelect;
    if (selection.Get() == target) selection = nullptr;
    engine::Object::Destroy(target);
}

void SpriteAngleButton::OnClickReverseXButton() {
    if (engine::SpriteRenderer* image = TargetImage()) image->flipX = !image->flipX;
}

void SpriteAngleButton::OnClickLayerTopButton() {
    engine::SpriteRenderer* image = TargetImage();
    if (image == nullptr) return;
    auto& data = DataManager::Instance();
    // With a highest layer of 7 the item gets 8 and the counter becomes 8, so the next item raised
    // gets 9 and lies above it.
    image->sortingOrder = data.LayerMaxIndex + 1;
    ++data.LayerMaxIndex;
    // A room item's depth has to follow its drawing order. Target() cannot be null here, because
    // an image was found through it.
    if (auto* item = Target()->GetComponent<RoomItem>()) item->ApplyDepth(static_cast<float>(image->sortingOrder));
    SetFrameOrders();
}

// Stays empty for a sticker, which makes SetFrameOrders do nothing there. Parts that are missing
// or have no renderer are left out.
SpriteAngleButton::LineArr SpriteAngleButton::GetLineArr() const {
    LineArr arr;
    engine::Node* target = Target();
    auto* item = target ? target->GetComponent<RoomItem>() : nullptr;
    if (item == nullptr) return arr;
    for (const auto& line : {item->leftLine, item->rightLine, item->topLine, item->downLine})
        if (line)
            if (auto* renderer = line->GetComponent<engine::SpriteRenderer>()) arr.LineSpriteArr.emplace_back(renderer);
    for (const auto& button : {item->leftTopButton, item->rightTopButton, item->leftDownButton, item->rightDownButton})
        if (button)
            if (auto* renderer = button->GetComponent<engine::SpriteRenderer>()) arr.buttonSpriteArr.emplace_back(renderer);
    return arr;
}

void SpriteAngleButton::SetFrameOrders() const {
    const LineArr arr = GetLineArr();
    for (const auto& line : arr.LineSpriteArr)
        if (line) line->sortingOrder = RoomItem::kLineOrder;
    for (const auto& button : arr.buttonSpriteArr)
        if (button) button->sortingOrder = RoomItem::kButtonOrder;
}

}  // namespace dressup
