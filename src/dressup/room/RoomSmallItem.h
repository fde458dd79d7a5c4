#pragma once

#include <memory>

#include "dressup/data/RoomJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace dressup {

// One cell of the room catalogue grid.
class RoomSmallItem : public engine::Component {
public:
    std::shared_ptr<RoomJsonObject> item;
    engine::Ref<engine::Image> childImage;

    void SetItem(std::shared_ptr<RoomJsonObject> value, std::shared_ptr<engine::Sprite> thumbnail) {
        item = std::move(value);
        if (childImage) childImage->SetSprite(std::move(thumbnail));
    }
};

}  // namespace dressup
