#pragma once

namespace engine {

class Node;

// Sends the primary pointer to IMouseHandler components of the collider nearest the main
// camera under it. UI on top does not stop it.
class ColliderInput {
public:
    static void Process();
    static void Reset();
    // The object under the pointer, nearest first (null when none).
    static Node* HitUnderPointer();
};

}  // namespace engine
