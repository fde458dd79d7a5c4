#pragma once

#include "dressup/data/RoomEquipTypeID.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace dressup {

// One grid page of the room panel; its thumbnails are created under `targetParent`.
class RoomScrollItem : public engine::Component {
public:
    RoomEquipTypeID myEquipType = RoomEquipTypeID::None;
    engine::Ref<engine::Node> targetParent;

    // Registers the page with the category switcher and its grid with the runtime state; a page
    // that is not the current category starts hidden.
    void Start() override;

private:
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace dressup
