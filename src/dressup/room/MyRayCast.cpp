/*
 * Each press is first checked against windows and interface, then cast into the scene and handled
 * by what it hits. The outcome depends on the previous tap: beforeItem and lastHit remember it,
 * while DataManager's CurrentRaySelect holds the node being edited, which MyTouch then moves.
 * Deselect clears frames and selection but leaves beforeItem to its caller.
 */
#include "dressup/room/MyRayCast.h"

#include "dressup/data/DataManager.h"
#include "dressup/room/MyScale.h"
#include "dressup/room/RoomItem.h"
#include "dressup/room/SpriteAngleButton.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/ui/EventSystem.h"

namespace dressup {
namespace {

bool PointerOverInterface() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && !events->RaycastAll(engine::Input::MousePosition()).empty();
}

}  // namespace

void MyRayCast::Awake() { instance = this; }

void MyRayCast::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MyRayCast::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (All && All->LocalScale().x != 0) return;
    // A button, the item panel or a window under the finger takes the tap, except where a frame's
    // button is drawn above them.
    if (PointerOverInterface() && !FrameControlUnderPointer()) return;
    OnRay();
}

// Casts into a local hit, so this test leaves currentHit and lastHit alone.
bool MyRayCast::FrameControlUnderPointer() const {
    engine::RaycastHit hit;
    if (!CastAtPointer(hit)) return false;
    engine::Node* node = hit.transform.Get();
    return node->GetComponent<SpriteAngleButton>() != nullptr || node->GetComponent<MyScale>() != nullptr;
}

bool MyRayCast::CastAtPointer(engine::RaycastHit& hit) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr && engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit);
}

void MyRayCast::OnRay() {
    if (!CastAtPointer(currentHit)) {
        // Empty floor: nothing to edit any more.
        Deselect();
        PlayerManagerCtr = false;
        // Forgetting the item makes the next tap on one select it at once.
        beforeItem = nullptr;
        lastHit = {};
        return;
    }
    engine::Node* hitNode = currentHit.transform.Get();
    if (auto* button = hitNode->GetComponent<SpriteAngleButton>()) {
        button->ButtonAction.Emit();
        return;
    }
    // The scale handle works through its own pointer callbacks.
    if (hitNode->GetComponent<MyScale>()) return;

    auto* item = hitNode->GetComponent<RoomItem>();
    auto& selection = DataManager::Instance().CurrentRaySelect;
    if (beforeItem) {
        // A second tap on the same node toggles its frame, and ReverseShow reports through
        // `selected` what is now selected, which may be nothing. PlayerManagerCtr skips this, so
        // the tap after placing an item goes to Deselect.
        if (hitNode == lastHit.transform.Get() && !PlayerManagerCtr) {
            if (item != nullptr && !item->GetState()) {
                engine::Ref<engine::Node> selected;
                item->ReverseShow(selected);
                selection = selected;
            }
            return;
        }
        // With A selected, a first tap on B ends here: A loses its frame and B is only remembered
        // below. The second tap on B finds it in lastHit and reaches ReverseShow.
        Deselect();
        PlayerManagerCtr = false;
    } else if (item != nullptr) {
        item->ShowLine();
        selection = hitNode;
    }
    // A collider without a RoomItem leaves beforeItem as it was but still becomes lastHit, so the
    // next tap on the earlier item counts as a first tap again.
    if (item != nullptr) beforeItem = item;
    lastHit = currentHit;
}

void MyRayCast::Deselect() {
    auto& selection = DataManager::Instance().CurrentRaySelect;
    RoomItem* selected = selection ? selection->GetComponent<RoomItem>() : nullptr;
    // The two can differ: after the first tap of a switch, beforeItem is the new item while
    // nothing is selected. If they are the same item, it is simply cleared twice.
    for (RoomItem* item : {beforeItem.Get(), selected}) {
        if (item == nullptr) continue;
        item->DisableLine();
        item->CanMove = false;
    }
    selection = nullptr;
}

}  // namespace dressup
