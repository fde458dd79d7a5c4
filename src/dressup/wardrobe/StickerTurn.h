#pragma once

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace dressup {

// The sticker's turn handle: dragging it round the sticker's centre turns the sticker with it.
class StickerTurn : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    // The pointer's angle round the centre minus the sticker's turn, when the drag began.
    float grip_ = 0;
};

}  // namespace dressup
