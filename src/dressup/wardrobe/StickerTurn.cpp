#include "dressup/wardrobe/StickerTurn.h"

#include <cmath>
#include <numbers>

#include "dressup/wardrobe/FontItem.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace dressup {
namespace {

// The angle in degrees of screen point `at` round the sticker's centre.
bool PointerAngle(const FontItem& sticker, const engine::PointerEventData& eventData, engine::Vec2 at, float& degrees) {
    engine::RectTransform* content = sticker.Content();
    if (content == nullptr) return false;
    const engine::Rect box = engine::RectTransformUtility::ScreenRect(*content, eventData.pressEventCamera());
    const engine::Vec2 from = at - box.Center();
    if (from.x == 0 && from.y == 0) return false;
    degrees = std::atan2(from.y, from.x) * 180.0f / std::numbers::pi_v<float>;
    return true;
}

}  // namespace

void StickerTurn::OnBeginDrag(engine::PointerEventData& eventData) {
    const FontItem* sticker = FontItem::_instance.Get();
    float angle = 0;
    // From where the finger went down: the drag only begins once it has moved a little.
    if (sticker == nullptr || !PointerAngle(*sticker, eventData, eventData.pressPosition, angle)) return;
    grip_ = angle - sticker->myFontJsonObejct.zRot;
}

void StickerTurn::OnDrag(engine::PointerEventData& eventData) {
    FontItem* sticker = FontItem::_instance.Get();
    float angle = 0;
    if (sticker == nullptr || !PointerAngle(*sticker, eventData, eventData.position, angle)) return;
    sticker->TurnTo(std::remainder(angle - grip_, 360.0f));
}

}  // namespace dressup
