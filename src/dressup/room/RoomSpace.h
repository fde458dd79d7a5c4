#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace dressup {

class RoomItem;

// The part of the room the player sees between the room view's panels (on the room node): new
// items are put where they cover no other item, and items are kept inside it.
class RoomSpace : public engine::Component {
public:
    static inline engine::Ref<RoomSpace> instance;

    // The whole view; the item panel below the room and the slot column on its right.
    engine::Ref<engine::RectTransform> view;
    engine::Ref<engine::RectTransform> itemPanel;
    engine::Ref<engine::RectTransform> slotColumn;
    // Canvas units left free at the top of the view for the banner.
    float topMargin = 0;
    // Buttons over the room that new items keep clear of.
    std::vector<engine::Ref<engine::RectTransform>> avoid;

    void Awake() override;
    void OnDestroy() override;

    // The visible area in the room node's units.
    engine::Rect VisibleArea() const;
    // Where `rect` lies, in the room node's units.
    engine::Rect Bounds(const engine::RectTransform& rect) const;
    // Where `item` covers its own picture, in the room node's units.
    engine::Rect Bounds(RoomItem& item) const;
    // The place nearest the item's own where it covers no other item and stays in view; none when
    // the room has no such place.
    std::optional<engine::Vec2> FreeSpot(RoomItem& item) const;
    // Moves the item so that its centre is inside the visible area.
    void KeepInView(RoomItem& item) const;
};

}  // namespace dressup
