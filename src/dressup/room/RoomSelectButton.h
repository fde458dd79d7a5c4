#pragma once

#include "dressup/data/RoomEquipTypeID.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Image.h"

namespace dressup {

// A category tab of the room panel: shows its category's grid page.
class RoomSelectButton : public engine::Component {
public:
    RoomEquipTypeID myEquipType = RoomEquipTypeID::None;
    // The saved-looks strip page, shown only by the None tab.
    engine::Ref<engine::Node> nonePage;
    // The tab whose page shows when the room view is first built.
    bool startSelected = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick();

    // The highlighted tab, if any.
    static engine::Image* SelectedTab() { return selected_.Get(); }

private:
    void Highlight();

    engine::Ref<engine::Image> parentImage_;
    engine::Connection click_;
    static inline engine::Ref<engine::Image> selected_;
};

}  // namespace dressup
