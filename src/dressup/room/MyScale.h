#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/world/MouseHandler.h"

namespace dressup {

// The scale handle of a selection frame: held and moved sideways it resizes its item (or the text
// sticker among its parents) in place.
class MyScale : public engine::Component, public engine::IMouseHandler {
public:
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    // A handle hidden while held lets go of the item.
    void OnDisable() override;

    // The text sticker among the handle's parents if there is one, else its room item.
    engine::Node* Target() const;

private:
    engine::Ref<engine::Node> target_;
    engine::Vec3 pressedAt_{};
};

}  // namespace dressup
