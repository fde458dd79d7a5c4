#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"

namespace dressup {

// The save button of the dressing view: writes the main doll's look into the selected slot and
// takes the slot's picture ("BodyPng/BodyPng<n>.jpg"), which the room places.
class SaveButton : public engine::Component {
public:
    static inline engine::Ref<SaveButton> Instance;
    static constexpr int kSavedText = 100019;
    static constexpr int kFramesBeforeCapture = 3;
    // Far left of everything on screen while the slot dolls show for a capture.
    static constexpr float kOutOfViewX = 8000;

    // Slot n's camera at index n - 1.
    std::vector<engine::Ref<engine::Camera>> cameras;
    // The node holding the slot dolls; hidden unless a capture needs them.
    engine::Ref<engine::Node> BodySaveGroup;

    void Awake() override;
    void OnDestroy() override;

    void OnClickButton();
    // Saves the live room into the selected room slot.
    void OnClickSaveRoom();
    // Largest sprite size under `doll`, at least 200 x 1000.
    static engine::Vec2 LookSize(const engine::Node& doll);
    engine::Rect CaptureRect() const { return captureRect_; }

private:
    engine::Routine SaveRoutine(short n);
    static engine::Routine SaveRoomRoutine(short n);
    // Captures slot n's picture; false when it could not be written.
    bool CaptureSlot(short n);

    engine::Rect captureRect_;
    bool saving_ = false;
};

}  // namespace dressup
