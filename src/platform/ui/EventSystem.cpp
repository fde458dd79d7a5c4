/*
 * Turns each frame's mouse state into pointer events on UI nodes. Process finds the topmost hit,
 * then runs press, release, enter and exit, drag, scroll and the selected node's update in that
 * order, all sharing one PointerEventData. A press records the pressed node and the node that may
 * be dragged; drag and release work from those records, and release clears them. Canvases are
 * ranked by drawing order, so the pointer meets what is painted on top.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/render/RenderQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"

namespace engine {
namespace {

std::unique_ptr<EventSystem>& Instance() {
    static std::unique_ptr<EventSystem> instance;
    return instance;
}

// Canvas layers in the order they are drawn this frame.
std::vector<Canvas*> CanvasesInDrawOrder() {
    std::vector<Canvas*> order;
    const auto add = [&](Renderable* r) {
        auto* canvas = dynamic_cast<Canvas*>(r);
        if (canvas == nullptr) return;
        // A canvas drawn by several cameras keeps its last place, where it covers the others: A,
        // B, A becomes B, A.
        std::erase(order, canvas);
        order.push_back(canvas);
    };
    for (Camera* camera : Camera::AllCameras())
        if (!camera->targetTexture)
            for (Renderable* r : RenderQueue::CameraPass(*camera)) add(r);
    // Overlays are added after the camera passes and so rank above them.
    for (Renderable* r : RenderQueue::OverlayPass()) add(r);
    return order;
}

bool IsAncestorOrSelf(const Node* ancestor, const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

// Null before Create and after Destroy.
EventSystem* EventSystem::Current() { return Instance().get(); }

// Replaces an existing instance, dropping its selection and press state.
void EventSystem::Create() { Instance() = std::make_unique<EventSystem>(); }

void EventSystem::Destroy() { Instance().reset(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> hits;
    const auto canvases = CanvasesInDrawOrder();
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->Raycast(screen, static_cast<int>(i), hits);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // The canvas decides before depth: rank 2 with depth 1 comes ahead of rank 1 with depth 9.
        // The front of the list is the topmost hit.
        if (a.canvasRank != b.canvasRank) return a.canvasRank > b.canvasRank;
        return a.depth > b.depth;
    });
    return hits;
}

void EventSystem::SetSelectedGameObject(Node* node) {
    if (selected_.Get() == node) return;
    if (Node* old = selected_.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(pointer_); });
    // Changed between the two events, so OnDeselect still finds the old node selected and OnSelect
    // finds the new one.
    selected_ = node;
    if (node != nullptr) ExecuteEvents::Execute<ISelectHandler>(node, [&](ISelectHandler& h) { h.OnSelect(pointer_); });
}

void EventSystem::Process() {
    PointerEventData& p = pointer_;
    const Vec2 position = Input::MousePosition();
    // The first frame has no earlier position, so it reports no movement instead of a jump.
    p.delta = hasPosition_ ? position - p.position : Vec2{};
    p.position = position;
    p.scrollDelta = {0, Input::MouseScrollDelta()};
    p.used = false;
    // A still pointer with no button change keeps what it was over (hover may lag a moving UI).
    const bool buttonChanged = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    if (!hasPosition_ || p.IsPointerMoving() || buttonChanged || p.scrollDelta.y != 0 || Input::GetMouseButton(0)) {
        const auto hits = RaycastAll(position);
        p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    }
    hasPosition_ = true;
    Node* current = p.pointerCurrentRaycast.node.Get();

    if (Input::GetMouseButtonDown(0)) ProcessPress(current);
    if (Input::GetMouseButtonUp(0)) ProcessRelease(current);
    ProcessEnterExit(current);
    // The press frame is left out, so dragging starts on a later frame at the earliest.
    if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) ProcessDrag();
    if (p.scrollDelta.y != 0)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.OnScroll(p); });
    if (Node* selected = selected_.Get())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(p); });
}

void EventSystem::ProcessPress(Node* current) {
    PointerEventData& p = pointer_;
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    // Pressing elsewhere drops the selection. This comes before the press event, so a handler that
    // selects its node in OnPointerDown keeps that selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected_.Get()) SetSelectedGameObject(nullptr);

    Node* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // A node that handles clicks but not presses is still recorded, or its click would never fire.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::unscaledTime;
    // Each press is timed against the one before: presses on one node at 1.0, 1.2 and 1.4 seconds
    // count 1, 2 and 3, and one at 1.8 starts again at 1.
    p.clickCount = pressed != nullptr && pressed == lastPress_.Get() && now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
    p.clickTime = now;
    lastPress_ = pressed;
    p.pointerPress = pressed;
    p.rawPointerPress = current;
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (Node* drag = p.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::ProcessRelease(Node* current) {
    PointerEventData& p = pointer_;
    if (Node* pressed = p.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    Node* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Read again because OnPointerUp may have changed it.
    Node* pressed = p.pointerPress.Get();
    // A click needs press and release to resolve to the same node, with no drag begun in between.
    if (pressed != nullptr && pressed == clickHandler && p.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    const bool wasDragging = p.dragging && p.pointerDrag.Get() != nullptr;
    if (wasDragging) ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    // The press is already cleared when OnEndDrag runs, while dragging and pointerDrag stay set
    // until it returns.
    if (Node* drag = p.pointerDrag.Get(); drag && wasDragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = pointer_;
    Node* drag = p.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!p.dragging) {
        const float travelled = (p.position - p.pressPosition).Length();
        // Distance is measured from the press point, so slow movement adds up. A handler can clear
        // useDragThreshold in OnInitializePotentialDrag to start at once.
        if (p.useDragThreshold && travelled < pixelDragThreshold) return;
        p.eligibleForClick = false;
        p.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // OnBeginDrag may have cleared or replaced the drag target.
        drag = p.pointerDrag.Get();
        if (drag == nullptr) return;
    }
    if (!p.IsPointerMoving()) return;
    // When a button inside a dragged list was pressed, it gets its OnPointerUp now and loses the
    // press, so the release sends it neither a second one nor a click.
    if (Node* pressed = p.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::ProcessEnterExit(Node* current) {
    PointerEventData& p = pointer_;
    Node* old = p.pointerEnter.Get();
    if (old == current) return;
    // Ancestors shared by both nodes get no events: moving between siblings A and B under P, A
    // exits and B enters while P hears nothing. With no shared ancestor, both chains run to the
    // top.
    const Node* common = nullptr;
    for (const Node* n = current; n != nullptr && common == nullptr; n = n->Parent())
        if (IsAncestorOrSelf(n, old)) common = n;
    for (Node* n = old; n != nullptr && n != common; n = n->Parent())
        ExecuteEvents::Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    p.pointerEnter = current;
    for (Node* n = current; n != nullptr && n != common; n = n->Parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
}

}  // namespace engine
