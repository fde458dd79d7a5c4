#pragma once

#include <memory>

#include "dressup/data/RoomJsonObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Image.h"

namespace dressup {

// One cell of the room catalogue grid; a click asks for its record to be placed in the room.
class RoomSmallItem : public engine::Component {
public:
    std::shared_ptr<RoomJsonObject> MyDataFormJson;
    engine::Ref<engine::Image> childImage;

    void SetItem(std::shared_ptr<RoomJsonObject> value, std::shared_ptr<engine::Sprite> thumbnail);

    void Awake() override;
    void OnDestroy() override;
    // Raises the room-click event with the cell's record.
    void OnClick();

private:
    engine::Connection click_;
};

}  // namespace dressup
