/*
 * Covers the screen with a cutout mask and lets touches through only at the current target.
 * GuideConfig runs the steps; FocusOn sets the target, the hole and the action for a click, and
 * Update eases the hole to its size. The pointer handlers ask PassThrough what lies under the hole
 * and forward the event to it, remembering the pressed and dragged nodes between calls. Awake must
 * find the overlay and a ready GuideConfig, or the guide marks itself done and destroys its node.
 */
#include "cathouse/features/Guide.h"

#include <spdlog/spdlog.h>

#include "cathouse/core/PUX_DataManager.h"
#include "platform/core/Time.h"
#include "platform/render/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectTransformUtility.h"

namespace PUX_Cat {
namespace {

// A node counts as within itself.
bool Within(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* n = node; n != nullptr; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return (b - a).Length(); }

}  // namespace

void Guide::StepCurrent() {
    if (Guide* guide = _instance.Get(); guide != nullptr && guide->guideConfig) guide->guideConfig->Step();
}

void Guide::Awake() {
    _instance = this;
    if (engine::Node* parent = GetNode()->Parent()) canvas = parent->GetComponentInParent<engine::Canvas>();
    overlayImage = GetNode()->GetComponent<engine::CutoutImage>();
    if (overlayImage) material = &overlayImage->GetMaterial();
    if (engine::Node* touch = GetNode()->Find("touch")) touch_ = touch->GetComponent<engine::Image>();
    // Made last, because GuideConfig is given this guide and may use the fields set above.
    guideConfig = std::make_unique<GuideConfig>(*this);
    if (guideConfig->Ready() && material != nullptr) return;
    // Without its table or pieces the guide cannot lead anywhere: the player plays without it.
    spdlog::error("the first-run guide cannot run; the cat house starts without it");
    PUX_DataManager::Instance().GameData().SetIsGuide(true);
    // Start and Update test guideConfig, so they do nothing should they still run before the node
    // is gone.
    guideConfig.reset();
    engine::Object::Destroy(GetNode());
}

void Guide::Start() {
    if (!guideConfig) return;
    FillScreen();
    engine::Ref<Guide> self(this);
    Invoke(0.1f, [self] {
        // The guide may have been destroyed during the delay.
        if (!self || !self->guideConfig) return;
        if (engine::Node* hand = self->guideConfig->finger.Get(); hand != nullptr && !hand->ActiveSelf())
            hand->SetActive(true);
        self->guideConfig->Step();
    });
}

void Guide::OnDestroy() {
    // Cleared only if it still points here, so a guide that has registered since is not lost.
    if (_instance.Get() == this) _instance = nullptr;
}

// A circle of radius 0 has no opening, so the mask covers everything. The speeds are cleared too,
// or the next opening would start with leftover motion.
void Guide::FillScreen() {
    maskType = 0;
    radius = current = 0;
    velocityX = velocityY = 0;
    if (material == nullptr) return;
    material->SetInt(engine::CutoutImage::kMaskType, 0);
    material->SetFloat(engine::CutoutImage::kRadius, 0);
}

engine::Vec2 Guide::ToLocal(engine::Vec3 world) const { return GetNode()->WorldMatrix().Inverse().Apply(world.xy()); }

// Type 1 opens a rectangle, any other value a circle round the corners. A target 60 by 80 in the
// guide's local units gives half sizes 30 and 40, or a radius of 50, half its diagonal.
void Guide::FocusOn(engine::RectTransform* on, int type, std::function<void()> then) {
    if (on == nullptr || material == nullptr) return;
    target = on;
    action = std::move(then);
    engine::Vec3 world[4];
    on->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) corners[i] = ToLocal(world[i]);
    if (type == 1) {
        halfWidth = Distance(corners[0], corners[3]) / 2;
        halfHeight = Distance(corners[0], corners[1]) / 2;
    } else {
        radius = Distance(corners[0], corners[2]) / 2;
    }
    const engine::Vec2 centre = ToLocal((world[0] + world[2]) / 2);
    maskType = type;
    material->SetInt(engine::CutoutImage::kMaskType, type);
    material->SetVector(engine::CutoutImage::kCenter, {centre.x, centre.y, 0, 0});
    if (type == 1) {
        // A rectangle starts from the sizes last shown, and Update eases it from there to the new
        // ones.
        material->SetFloat(engine::CutoutImage::kHalfWidth, currentHalfWidth);
        material->SetFloat(engine::CutoutImage::kHalfHeight, currentHalfHeight);
        return;
    }
    // A circle opens from a point.
    const float goal = radius;
    // FillScreen sets radius to 0, so the goal is kept aside and put back.
    FillScreen();
    radius = goal;
    current = 0;
}

// Works only on a sibling of the guide. A panel at order 170 puts the guide at 168, leaving 169
// for the dimming.
void Guide::SinkBelow(engine::Node* panel) {
    if (panel == nullptr || panel->Parent() != GetNode()->Parent()) return;
    GetNode()->SetSiblingIndex(panel->GetSiblingIndex());
    auto* own = GetNode()->GetComponent<engine::Canvas>();
    auto* theirs = panel->GetComponent<engine::Canvas>();
    // Below the panel and below the dimming it puts right under itself.
    if (own != nullptr && theirs != nullptr) own->sortingOrder = theirs->sortingOrder - 2;
}

void Guide::Update() {
    if (!guideConfig) return;
    const float dt = engine::Time::deltaTime;
    guideConfig->Update(dt);
    if (touch_) touch_->SetEnabled(engine::Input::GetMouseButton(0));
    if (material == nullptr) return;
    if (maskType == 1) {
        // velocityX serves both the width and the circle's radius, as only one shape is eased at a
        // time.
        const float w = engine::SmoothDamp(currentHalfWidth, halfWidth, velocityX, kSmoothTime, dt);
        const float h = engine::SmoothDamp(currentHalfHeight, halfHeight, velocityY, kSmoothTime, dt);
        if (w != currentHalfWidth) material->SetFloat(engine::CutoutImage::kHalfWidth, currentHalfWidth = w);
        if (h != currentHalfHeight) material->SetFloat(engine::CutoutImage::kHalfHeight, currentHalfHeight = h);
        return;
    }
    const float r = engine::SmoothDamp(current, radius, velocityX, kSmoothTime, dt);
    if (r != current) material->SetFloat(engine::CutoutImage::kRadius, current = r);
}

// Tests against the goal sizes, not the eased ones, so the target takes touches before the hole
// has finished opening.
bool Guide::InHole(engine::Vec2 screen) const {
    if (material == nullptr || !canvas) return false;
    const auto* rect = engine::RectTransform::Of(GetNode());
    engine::Vec2 local;
    if (rect == nullptr ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, canvas->EventCamera(), local))
        return false;
    const engine::Vec2 offset = local - material->GetVector(engine::CutoutImage::kCenter).xy();
    if (maskType == 1) return std::abs(offset.x) <= halfWidth && std::abs(offset.y) <= halfHeight;
    return offset.Length() <= radius;
}

// The guide's own nodes are skipped, and the first other hit decides: if it does not belong to the
// target, it blocks the touch even when the target lies beneath it.
engine::Node* Guide::PassThrough(engine::Vec2 screen) const {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!target || events == nullptr || !InHole(screen)) return nullptr;
    const engine::Node* wanted = target->GetNode();
    for (const auto& hit : events->RaycastAll(screen)) {
        engine::Node* node = hit.node.Get();
        if (node == nullptr || Within(node, GetNode())) continue;
        // The target itself, a part of it, the control it is part of, or a namesake standing where
        // the target marks (the cat on the cell the merge hint covers).
        if (node->Name() == wanted->Name() || Within(node, wanted) || Within(wanted, node)) return node;
        return nullptr;
    }
    return nullptr;
}

void Guide::OnPointerDown(engine::PointerEventData& eventData) {
    pressed_ = PassThrough(eventData.position);
    if (engine::Node* node = pressed_.Get())
        engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerDownHandler>(
            node, [&](engine::IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

void Guide::OnPointerUp(engine::PointerEventData& eventData) {
    // Goes to the node that took the press, even if the pointer has left the hole. pressed_ is
    // kept, because OnPointerClick still needs it.
    if (engine::Node* node = pressed_.Get())
        engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerUpHandler>(
            node, [&](engine::IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

void Guide::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Node* pressed = pressed_.Get();
    pressed_ = nullptr;
    engine::Node* node = PassThrough(eventData.position);
    if (pressed == nullptr || node == nullptr) return;
    using Click = engine::IPointerClickHandler;
    engine::Node* handler = engine::ExecuteEvents::GetEventHandler<Click>(node);
    // Press and release must lead to the same click handler, so sliding from one control to
    // another does not click.
    if (handler == nullptr || handler != engine::ExecuteEvents::GetEventHandler<Click>(pressed)) return;
    engine::ExecuteEvents::Execute<Click>(handler, [&](Click& h) { h.OnPointerClick(eventData); });
    // Runs after the control's own click handler, so the step's action sees what the click has
    // done.
    if (action) action();
}

void Guide::OnBeginDrag(engine::PointerEventData& eventData) {
    // Tested where the press began, because the pointer may already have left the hole when the
    // drag starts.
    engine::Node* node = PassThrough(eventData.pressPosition);
    dragged_ = node != nullptr ? engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(node) : nullptr;
    if (engine::Node* drag = dragged_.Get())
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(
            drag, [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

// The hole is not tested again, so something picked up inside it can be carried anywhere on the
// screen.
void Guide::OnDrag(engine::PointerEventData& eventData) {
    if (engine::Node* drag = dragged_.Get())
        engine::ExecuteEvents::Execute<engine::IDragHandler>(drag, [&](engine::IDragHandler& h) { h.OnDrag(eventData); });
}

void Guide::OnEndDrag(engine::PointerEventData& eventData) {
    engine::Node* drag = dragged_.Get();
    // Forgotten before the handler runs, so a drag handler called later cannot reach the old node.
    dragged_ = nullptr;
    if (drag != nullptr)
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(
            drag, [&](engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

}  // namespace PUX_Cat
