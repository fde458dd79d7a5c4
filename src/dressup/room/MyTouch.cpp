#include "dressup/room/MyTouch.h"

#include "dressup/data/DataManager.h"
#include "dressup/room/RoomItem.h"
#include "dressup/room/RoomSpace.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/ui/EventSystem.h"

namespace dressup {
namespace {

bool TouchOverInterface() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && !events->RaycastAll(engine::Input::GetTouch(0).position).empty();
}

// The finger's movement of this frame in the local space of `node`'s parent.
engine::Vec2 LocalDelta(const engine::Node& node, engine::Vec2 screenDelta) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return {};
    const engine::Vec2 now = engine::Input::GetTouch(0).position;
    const engine::Vec3 to = camera->ScreenToWorldPoint({now.x, now.y, 0});
    const engine::Vec3 from = camera->ScreenToWorldPoint({now.x - screenDelta.x, now.y - screenDelta.y, 0});
    const engine::Affine2D toLocal =
        node.Parent() != nullptr ? node.Parent()->WorldMatrix().Inverse() : engine::Affine2D{};
    return toLocal.Apply(to.xy()) - toLocal.Apply(from.xy());
}

}  // namespace

void MyTouch::Awake() {
    instance = this;
    engine::Input::simulateMouseWithTouches = true;
}

void MyTouch::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MyTouch::LateUpdate() {
    if (engine::Input::TouchCount() < 1 || !MoveItem || TouchOverInterface()) return;
    engine::Node* selected = DataManager::Instance().CurrentRaySelect.Get();
    RoomItem* item = selected ? selected->GetComponent<RoomItem>() : nullptr;
    if (item == nullptr || !item->CanMove) return;
    // Only a finger already down moves the item: the press itself may jump from anywhere.
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    const engine::Vec2 delta = touch.deltaPosition;
    // The item stays under the finger whatever the screen's size.
    const engine::Vec2 step = LocalDelta(*selected, delta);
    engine::Vec3 position = selected->LocalPosition();
    selected->SetLocalPosition({position.x + step.x, position.y + step.y, position.z});
    // An item dragged under a panel stays within reach.
    if (RoomSpace::instance) RoomSpace::instance->KeepInView(*item);
}

void MyTouch::Scale(engine::Node* target) {
    if (target == nullptr || engine::Input::TouchCount() < 1 || MoveItem) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    const float s = touch.deltaPosition.x * kScaleFactor;
    const engine::Vec3 scale = target->LocalScale();
    target->SetLocalScale({scale.x + s, scale.y + s, scale.z + s});
}

}  // namespace dressup
