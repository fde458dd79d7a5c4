#pragma once

#include <functional>
#include <memory>

#include "cathouse/features/GuideConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CutoutImage.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {

// The first-run guide's overlay: it darkens the screen but for a hole around the control to use
// and lets only that control have the pointer. Steps are driven by its `guideConfig`.
class Guide : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
public:
    // Seconds the hole takes to settle on a new target.
    static constexpr float kSmoothTime = 0.2f;

    static inline engine::Ref<Guide> _instance;

    engine::Ref<engine::Canvas> canvas;
    std::unique_ptr<GuideConfig> guideConfig;
    engine::Ref<engine::CutoutImage> overlayImage;
    engine::Material* material = nullptr;
    engine::Ref<engine::RectTransform> target;
    // 0 circle, 1 rectangle.
    int maskType = 0;
    std::function<void()> action;
    // The target's corners in the overlay's local units: bottom-left, top-left, top-right, bottom-right.
    engine::Vec2 corners[4];
    float radius = 0, current = 0;
    float halfWidth = 0, halfHeight = 0, currentHalfWidth = 0, currentHalfHeight = 0;
    float velocityX = 0, velocityY = 0;

    // Advances the scene's guide by one step while one runs (the buy button, the new-cat panel's
    // buttons and the skins gallery's close call it).
    static void StepCurrent();

    // Opens the hole around `on`, a circle (0) or a rectangle (1); `then` runs when the target
    // takes a click through the hole.
    void FocusOn(engine::RectTransform* on, int type, std::function<void()> then = {});
    // Closes the hole.
    void FillScreen();
    // Draws the guide (and takes the pointer) just below `panel`, so that dialog can be used.
    void SinkBelow(engine::Node* panel);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    // The object under `screen` that stands for the target, when `screen` lies in the hole.
    engine::Node* PassThrough(engine::Vec2 screen) const;
    bool InHole(engine::Vec2 screen) const;
    engine::Vec2 ToLocal(engine::Vec3 world) const;

    engine::Ref<engine::Image> touch_;
    engine::Ref<engine::Node> pressed_;
    engine::Ref<engine::Node> dragged_;
};

}  // namespace PUX_Cat
