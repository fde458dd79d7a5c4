#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/world/Physics.h"

namespace dressup {

class RoomItem;

// Turns a tap on the room into selection: a tap on a frame button runs it, a tap on an item
// selects it (switching from one item to another takes two taps), a tap on empty floor deselects.
class MyRayCast : public engine::Component {
public:
    static inline engine::Ref<MyRayCast> instance;

    // The item the last tap on an item hit.
    engine::Ref<RoomItem> beforeItem;
    // A window over the room: taps wait while its x scale is not 0.
    engine::Ref<engine::Node> All;
    engine::RaycastHit lastHit;
    engine::RaycastHit currentHit;
    // An item was just placed: the next tap hides its frame wherever it lands.
    bool PlayerManagerCtr = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Processes one tap at the pointer.
    void OnRay();

private:
    // The nearest collider under the pointer.
    bool CastAtPointer(engine::RaycastHit& hit) const;
    bool FrameControlUnderPointer() const;
    void Deselect();
};

}  // namespace dressup
