/*
 * Turns the primary button's state into callbacks on the node that was hit when the press began.
 * That node is remembered between frames, so drag and release go to it even when the pointer has
 * moved away. Each Process call handles one case: press, hold or release.
 */
#include "platform/world/ColliderInput.h"

#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/world/MouseHandler.h"
#include "platform/world/Physics.h"

namespace engine {
namespace {

Ref<Node>& Pressed() {
    static Ref<Node> pressed;
    return pressed;
}

// Handlers are collected before any is called, since a callback may change the node's components.
// Each is checked again just before its turn, so one disabled by an earlier callback is skipped.
template <class F>
void SendTo(Node* node, F&& call) {
    if (node == nullptr) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : node->Components())
        if (dynamic_cast<IMouseHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<IMouseHandler*>(c));
}

}  // namespace

Node* ColliderInput::HitUnderPointer() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), hit)) return nullptr;
    return hit.transform.Get();
}

void ColliderInput::Process() {
    if (Input::GetMouseButtonDown(0)) {
        Node* hit = HitUnderPointer();
        // A press on empty space stores null, so dragging onto a collider afterwards sends
        // nothing.
        Pressed() = hit;
        SendTo(hit, [](IMouseHandler& h) { h.OnMouseDown(); });
        return;
    }
    Node* pressed = Pressed().Get();
    if (pressed == nullptr) return;
    if (Input::GetMouseButton(0)) {
        SendTo(pressed, [](IMouseHandler& h) { h.OnMouseDrag(); });
        return;
    }
    // Tested before the callbacks, which could move objects.
    const bool overIt = HitUnderPointer() == pressed;
    Pressed() = nullptr;
    if (overIt) SendTo(pressed, [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
    SendTo(pressed, [](IMouseHandler& h) { h.OnMouseUp(); });
}

void ColliderInput::Reset() { Pressed() = nullptr; }

}  // namespace engine
