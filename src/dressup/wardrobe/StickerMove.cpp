/*
 * Drags the text sticker by turning each pointer step into a step in the parent's local space and
 * passing it to FontItem.
 */
#include "dressup/wardrobe/StickerMove.h"

#include "dressup/wardrobe/FontItem.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace dressup {

void StickerMove::OnDrag(engine::PointerEventData& eventData) {
    FontItem* sticker = FontItem::_instance.Get();
    engine::Node* parent = GetNode()->Parent();
    auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (sticker == nullptr || area == nullptr) return;
    engine::Vec2 now, before;
    const engine::Camera* camera = eventData.pressEventCamera();
    // Both ends of the step are converted, as screen pixels and local units can differ in scale.
    // If either conversion fails, the sticker stays put.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera, now) ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position - eventData.delta,
                                                                          camera, before))
        return;
    // Local points (110, 40) before and (120, 40) now move it by (10, 0).
    sticker->MoveBy(now - before);
}

}  // namespace dressup
