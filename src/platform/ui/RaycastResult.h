#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Node;

// One UI target under a screen point.
struct RaycastResult {
    Ref<Node> node;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vec2 screenPosition;
    // Drawing order inside its canvas (later is on top).
    int depth = 0;
    // Drawing order of its canvas in the frame (later is on top).
    int canvasRank = 0;
    const Camera* camera = nullptr;
    bool IsValid() const { return node.Get() != nullptr; }
};

}  // namespace engine
