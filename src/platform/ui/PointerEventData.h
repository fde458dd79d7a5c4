#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class Camera;
class Node;

// The pointer as the event handlers see it.
struct PointerEventData {
    int button = 0;
    Vec2 position;
    // Movement since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    Ref<Node> pointerEnter;
    // The object that received the press (the click goes to it).
    Ref<Node> pointerPress;
    // The object actually under the pointer at the press.
    Ref<Node> rawPointerPress;
    Ref<Node> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;

    // The camera of the canvas under the pointer (null for overlays).
    const Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }
    // The camera of the canvas that was pressed.
    const Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    void Use() { used = true; }
};

}  // namespace engine
