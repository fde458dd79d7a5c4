/*
 * Works out which part of the room is not covered by panels and fits items into it. Everything is
 * measured in the room node's own units: world corners go through the inverse of its matrix and
 * come back as upright rectangles. FreeSpot and KeepInView both start from VisibleArea and Bounds;
 * the first only proposes a position, the second moves the item itself. The latest RoomSpace to
 * wake is the shared instance.
 */
#include "dressup/room/RoomSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dressup/room/RoomItem.h"
#include "platform/core/Node.h"

namespace dressup {
namespace {

// Candidate places are tried this far apart, in room units.
constexpr float kSearchStep = 0.25f;

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 1
// and 1 to 2 fail on 1 < 1.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The smallest upright rectangle holding the points, which may come in any order; a mirrored or
// turned matrix still gives a width and height that are not negative.
engine::Rect Around(const std::initializer_list<engine::Vec2> points) {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    for (const engine::Vec2 p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

void RoomSpace::Awake() { instance = this; }

void RoomSpace::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Rect RoomSpace::VisibleArea() const {
    if (!view) return {};
    engine::Vec3 corners[4];
    view->GetWorldCorners(corners);
    float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    // Canvas units to world units, from the view's own size.
    const float unit = view->GetRect().height > 0 ? (top - bottom) / view->GetRect().height : 0;
    // A view 10 world units high with a rect height of 1000 gives a unit of 0.01, so a margin of
    // 100 lowers the top by 1.
    top -= topMargin * unit;
    if (itemPanel) {
        itemPanel->GetWorldCorners(corners);
        bottom = std::max(bottom, corners[2].y);
    }
    if (slotColumn) {
        slotColumn->GetWorldCorners(corners);
        right = std::min(right, corners[0].x);
    }
    const engine::Affine2D toRoom = GetNode()->WorldMatrix().Inverse();
    return Around({toRoom.Apply({left, bottom}), toRoom.Apply({right, top})});
}

engine::Rect RoomSpace::Bounds(const engine::RectTransform& rect) const {
    engine::Vec3 corners[4];
    rect.GetWorldCorners(corners);
    const engine::Affine2D toRoom = GetNode()->WorldMatrix().Inverse();
    return Around({toRoom.Apply(corners[0].xy()), toRoom.Apply(corners[2].xy())});
}

engine::Rect RoomSpace::Bounds(RoomItem& item) const {
    engine::Vec2 size = item.PixelSize() / 100.0f;
    engine::Vec2 centre{};
    // A saved look's picture is see-through around the doll: only her frame takes room.
    if (const engine::BoxCollider* collider = item.Collider(); collider && item.isBody) centre = collider->center.xy();
    const engine::Affine2D toRoom = GetNode()->WorldMatrix().Inverse() * item.GetNode()->WorldMatrix();
    const float hw = size.x / 2, hh = size.y / 2;
    return Around({toRoom.Apply({centre.x - hw, centre.y - hh}), toRoom.Apply({centre.x + hw, centre.y - hh}),
                   toRoom.Apply({centre.x - hw, centre.y + hh}), toRoom.Apply({centre.x + hw, centre.y + hh})});
}

std::optional<engine::Vec2> RoomSpace::FreeSpot(RoomItem& item) const {
    const engine::Rect area = VisibleArea();
    const engine::Rect own = Bounds(item);
    // Without a view the area is empty, so an item of any size also ends here with no spot.
    if (own.width > area.width || own.height > area.height) return std::nullopt;
    std::vector<engine::Rect> taken;
    // A deleted item stays in the tree until it is freed, so one that is waiting for that no
    // longer blocks a place.
    for (RoomItem* other : GetNode()->GetComponentsInChildren<RoomItem>())
        if (other != &item && !other->GetNode()->IsDestroyPending()) taken.push_back(Bounds(*other));
    for (const auto& button : avoid)
        if (button && button->GetNode()->ActiveInHierarchy()) taken.push_back(Bounds(*button));

    // The picture's offset from the item's origin stays as it is; only the origin moves.
    const engine::Vec3 at = item.GetNode()->LocalPosition();
    // With the picture's left edge at 1 and the origin at 2 the offset is -1; a candidate edge at
    // 4 then puts the origin at 5.
    const engine::Vec2 offset{own.x - at.x, own.y - at.y};
    std::optional<engine::Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    // The grid starts at the area's lower left corner. An item 2 wide in an area 3 wide is tried
    // at five columns, 0 to 1 in steps of 0.25. On equal distances the first place found stays.
    for (float y = area.y; y + own.height <= area.y + area.height; y += kSearchStep) {
        for (float x = area.x; x + own.width <= area.x + area.width; x += kSearchStep) {
            const engine::Rect candidate{x, y, own.width, own.height};
            if (std::any_of(taken.begin(), taken.end(), [&](const engine::Rect& r) { return Overlap(candidate, r); }))
                continue;
            const engine::Vec2 origin{x - offset.x, y - offset.y};
            const float distance = std::hypot(origin.x - at.x, origin.y - at.y);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = origin;
            }
        }
    }
    return best;
}

void RoomSpace::KeepInView(RoomItem& item) const {
    const engine::Rect area = VisibleArea();
    // In an empty area the clamps below would pull items towards a single point.
    if (area.width <= 0 || area.height <= 0) return;
    const engine::Rect own = Bounds(item);
    const engine::Vec2 centre = own.Center();
    // Only the centre is held, so edges may stick out. In an area from 0 to 10 a centre at 12
    // gives -2, and one already inside gives 0. The shift is in room units, which match the local
    // position when the item's parent is the room node.
    const float dx = std::clamp(centre.x, area.x, area.x + area.width) - centre.x;
    const float dy = std::clamp(centre.y, area.y, area.y + area.height) - centre.y;
    engine::Vec3 at = item.GetNode()->LocalPosition();
    item.GetNode()->SetLocalPosition({at.x + dx, at.y + dy, at.z});
}

}  // namespace dressup
