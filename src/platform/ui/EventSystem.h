#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class Node;

// Sends the pointer to the UI: every frame it ray casts the canvases under the pointer, topmost
// first, and sends enter/exit, down, up, click, begin drag, drag, drop and end drag to the
// handlers found on the hit object or its ancestors. Once a drag begins the press is no longer a
// click.
class EventSystem {
public:
    // Pixels the pointer must travel from the press before a drag begins.
    float pixelDragThreshold = 10;

    // The event system of the running app; null before the UI is installed.
    static EventSystem* Current();
    static void Create();
    static void Destroy();

    // Every raycast target under a screen point, topmost first: later-drawn canvases first, then
    // later-drawn graphics. Skips inactive objects, disabled graphics, graphics that are not
    // raycast targets, groups that do not block rays and points clipped by masks.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    // Whether the pointer is over any UI target (as of this frame's processing).
    bool IsPointerOverGameObject() const { return pointer_.pointerCurrentRaycast.IsValid(); }
    Node* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null clears the selection).
    void SetSelectedGameObject(Node* node);
    const PointerEventData& Pointer() const { return pointer_; }

    // Reads this frame's pointer from Input and sends the events; the Input phase calls it.
    void Process();

private:
    void ProcessPress(Node* current);
    void ProcessRelease(Node* current);
    void ProcessDrag();
    void ProcessEnterExit(Node* current);

    PointerEventData pointer_;
    Ref<Node> selected_;
    Ref<Node> lastPress_;
    bool hasPosition_ = false;
};

}  // namespace engine
