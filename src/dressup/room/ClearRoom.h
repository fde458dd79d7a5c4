#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace dressup {

// The room's clear button, and the clearing used when a room is restored or saved.
class ClearRoom : public engine::Component {
public:
    static inline engine::Ref<ClearRoom> instance;

    void Awake() override;
    void OnDestroy() override;

    // Default wall and floor, and every room item under `room` destroyed at the end of the frame.
    static void ClearRoomFunction(engine::Node* room);
    // Every room item under `root` destroyed at the end of the frame, nothing else.
    static void ClearRoomBeforeSaveFunction(engine::Node* root);

private:
    engine::Connection click_;
};

}  // namespace dressup
