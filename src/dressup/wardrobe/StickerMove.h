#pragma once

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace dressup {

// Dragging the sticker's content moves it with the finger.
class StickerMove : public engine::Component, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& eventData) override;
};

}  // namespace dressup
