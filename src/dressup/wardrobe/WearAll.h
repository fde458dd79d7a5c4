#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace dressup {

class TaoItem;

// The wear button of an owned wardrobe suit's card: puts the whole suit on the doll in one tap.
class WearAll : public engine::Component {
public:
    static constexpr int kWornText = 100022;

    void Awake() override;
    // Clears the doll's extra parts and, one frame later, puts the members on in order.
    void Wear();

private:
    engine::Routine PutOnMembers();
};

}  // namespace dressup
