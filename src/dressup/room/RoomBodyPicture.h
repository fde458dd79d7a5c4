#pragma once

#include <memory>

#include "platform/render/Sprite.h"

namespace dressup {

// The picture of look slot `slot` ("BodyPng/BodyPng<n>.jpg"), pivot at its lower-left corner;
// null (logged) when it cannot be read.
std::shared_ptr<engine::Sprite> LoadBodyPicture(int slot);

}  // namespace dressup
