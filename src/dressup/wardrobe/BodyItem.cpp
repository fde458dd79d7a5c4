/*
 * Puts a picture, tint and sort order on a doll part by writing to the sprite renderer on the same
 * node. The setters go through Image(), so a part without a renderer ignores them.
 * ChangeMyImageSprite also writes a sort order when a record is held, so a caller that wants
 * another order has to set it afterwards.
 */
#include "dressup/wardrobe/BodyItem.h"

#include <string>

#include "dressup/data/ConstNumber.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"

namespace dressup {

engine::SpriteRenderer* BodyItem::Image() {
    // While the reference is empty each call looks again, so a renderer added later is still
    // found.
    if (!image_) image_ = GetComponent<engine::SpriteRenderer>();
    return image_.Get();
}

void BodyItem::ChangeMyImageSprite(std::shared_ptr<engine::Sprite> sprite) {
    engine::SpriteRenderer* renderer = Image();
    if (renderer == nullptr) return;
    renderer->sprite = std::move(sprite);
    // With layerIndex01 20 the order becomes 620; without a record the renderer keeps the order it
    // had.
    if (myJsonObject) renderer->sortingOrder = myJsonObject->layerIndex01 + kSaveDollOrderOffset;
}

void BodyItem::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* renderer = Image()) renderer->sortingOrder = order;
}

void BodyItem::SetColor(engine::Color color) {
    if (engine::SpriteRenderer* renderer = Image()) renderer->color = color;
}

engine::Color BodyItem::GetColor() {
    engine::SpriteRenderer* renderer = Image();
    return renderer ? renderer->color : engine::Color::White();
}

void BodyItem::SetDefaultCloth() {
    // The see-through coat: item 990's picture is the default back hair, drawn over the face here.
    ChangeMyImageSprite(ItemFactory::GetImage("SoureImage/store_dressup_thumb/" +
                                              std::to_string(ConstNumber::transparencyID) + "img"));
    for (const char* layer : {"white", "line"}) {
        engine::Node* child = GetNode()->FindChild(layer);
        auto* renderer = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (renderer != nullptr) renderer->sprite = nullptr;
    }
}

}  // namespace dressup
