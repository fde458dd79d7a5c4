#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {
class Texture;
}

namespace dressup {

// The picture of look slot `slot` ("BodyPng/BodyPng<n>.jpg"), pivot at its lower-left corner;
// null (logged) when it cannot be read.
std::shared_ptr<engine::Sprite> LoadBodyPicture(int slot);

// Where a look picture shows the doll: the box around its pixels that are not see-through, in
// picture pixels with y up from its lower edge (the sprite's pivot corner). An opaque picture (as
// older ones are) is one box, the whole picture; an empty one gives an empty rectangle.
engine::Rect DrawnBounds(const engine::Texture& picture);

}  // namespace dressup
