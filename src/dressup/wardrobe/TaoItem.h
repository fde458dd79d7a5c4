#pragma once

#include <memory>

#include "dressup/data/TaoJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace dressup {

// One suit cell of the store lists.
class TaoItem : public engine::Component {
public:
    std::shared_ptr<TaoJsonObject> suit;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Image> newImage;

    void SetSuit(std::shared_ptr<TaoJsonObject> value) { suit = std::move(value); }
    void SetPicture(std::shared_ptr<engine::Sprite> sprite);
    void SetNew(bool isNew);
    // Brings the cell's buttons up to date with what the player owns.
    void RefreshItem() {}
};

}  // namespace dressup
