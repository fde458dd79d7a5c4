#pragma once

#include <memory>

#include "dressup/data/BodyJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/world/SpriteRenderer.h"

namespace dressup {

// One part of a doll: a sprite showing one worn item.
class BodyItem : public engine::Component {
public:
    // Sort orders on the look-save-slot dolls sit this far above the main doll's.
    static constexpr int kSaveDollOrderOffset = 600;

    // The catalogue record shown (shared with the catalogue).
    std::shared_ptr<BodyJsonObject> myJsonObject;

    // The part's sprite renderer, looked up once.
    engine::SpriteRenderer* Image();
    // Sets the picture and the sort order layerIndex01 + 600 of the record held now.
    void ChangeMyImageSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetSortingOrder(int order);
    void SetColor(engine::Color color);
    // White when the part has no sprite renderer.
    engine::Color GetColor();
    // The default cloth picture (the see-through coat), without its "white" and "line" layers
    // (save-slot dolls).
    void SetDefaultCloth();

private:
    engine::Ref<engine::SpriteRenderer> image_;
};

}  // namespace dressup
