#include "dressup/wardrobe/TaoItem.h"

namespace dressup {

void TaoItem::SetPicture(std::shared_ptr<engine::Sprite> sprite) {
    if (picture) picture->SetSprite(std::move(sprite));
}

void TaoItem::SetNew(bool isNew) {
    if (newImage) newImage->SetEnabled(isNew);
}

}  // namespace dressup
