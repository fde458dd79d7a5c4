#pragma once

#include "dressup/looks/CameraType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace dressup {

// A capture button: photographs the doll (whole or head) or the room through `mCamera`.
class JieTuItem : public engine::Component {
public:
    static constexpr int kSavedToAlbumText = 100021;
    // Where the head sits on the doll, and how much of her a head picture shows (doll units).
    static constexpr float kHeadHeight = 2.7f;
    static constexpr float kHeadHalfSize = 2.2f;

    CameraType cameraType = CameraType::Head;
    // None takes the main camera, the whole view as the player sees it.
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Node> DisUI;
    engine::Ref<engine::Node> BodyDisUI;
    // The capture rectangle's size in pixels: 0 takes the screen, 1 by 1 a square of its width.
    int width = 0;
    int height = 0;

    void Awake() override;
    void Start() override;
    void OnPress();
    engine::Rect CaptureRect() const { return rect_; }

private:
    // A head camera looks at the main doll's face wherever she stands and however large she is.
    void AimAtHead() const;

    engine::Rect rect_;
};

}  // namespace dressup
