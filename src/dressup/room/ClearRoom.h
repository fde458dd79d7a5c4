#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace dressup {

// The room's clear button: it asks first, and clears the live room once the player agrees. Also
// the clearing used when a room is restored or saved.
class ClearRoom : public engine::Component {
public:
    static inline engine::Ref<ClearRoom> instance;

    // The question window: opened forwards, closed backwards; its cancel button goes back.
    engine::Tween confirmTween;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Asks whether to clear the room (clears at once when there is no question window).
    void OnClick();
    // The player agreed: the window closes and the room is cleared.
    void OnConfirm();

    // Default wall and floor, and every room item under `room` destroyed at the end of the frame.
    static void ClearRoomFunction(engine::Node* room);
    // Every room item under `root` destroyed at the end of the frame, nothing else.
    static void ClearRoomBeforeSaveFunction(engine::Node* root);
};

}  // namespace dressup
