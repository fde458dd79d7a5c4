#pragma once

#include "platform/core/Math.h"

namespace engine {
class Node;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace dressup {

// The saved looks of the dressing view: the slot strip with its miniatures, the slot dolls and
// their cameras (out of view), the save button and the capture service with its flash.
class LooksBuilder {
public:
    static constexpr int kSlots = 6;

    struct Parts {
        // The scroll view of the slot strip; its content gets the slots.
        engine::ScrollRect* strip = nullptr;
        // The wardrobe panel, whose top edge carries the tool buttons.
        engine::RectTransform* wardrobe = nullptr;
        // A full-view node drawn above the wardrobe, for the flash and the photo previews.
        engine::Node* front = nullptr;
        // Hidden while a photo is taken and its preview shows.
        engine::Node* interface = nullptr;
        engine::Node* doll = nullptr;
    };
    static void Build(const Parts& parts);
    // The room's photo button ("RoomPhoto") on `parent`, centred `position` from its point
    // `anchor`; `roomInterface` is hidden while the photo is taken.
    static void BuildRoomPhotoButton(engine::Node* parent, engine::Node* roomInterface, engine::Vec2 anchor,
                                     engine::Vec2 position);
};

}  // namespace dressup
