#pragma once

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/wardrobe/EquipBase.h"

namespace dressup {

// The grid page of one wardrobe category. It registers itself when it starts, so it must start
// before the wardrobe catalogue is loaded.
class ScrollItem : public EquipBase {
public:
    BigEquipTypeID myEquipType = BigEquipTypeID::None;

    // Registers the page with the category switcher and its content as the category's cell parent;
    // only the current category's page stays visible.
    void Start() override;
};

}  // namespace dressup
