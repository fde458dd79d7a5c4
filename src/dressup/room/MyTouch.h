#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Node;
}

namespace dressup {

// One finger edits the room: moving it moves the selected item, and while the scale handle is
// held its horizontal movement resizes the item instead.
class MyTouch : public engine::Component {
public:
    static inline engine::Ref<MyTouch> instance;
    // Scale per pixel of horizontal finger movement.
    static constexpr float kScaleFactor = 0.002f;

    // False while the scale handle is held.
    bool MoveItem = true;

    void Awake() override;
    void OnDestroy() override;
    // Moves the selection after everything else of the frame has run.
    void LateUpdate() override;

    // One scale step of `target` by the finger's horizontal movement of this frame.
    void Scale(engine::Node* target);
};

}  // namespace dressup
