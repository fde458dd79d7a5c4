/*
 * Looks up a canvas once, then on frames with the primary button held moves its element to the
 * pointer position converted into that canvas' local units.
 */
#include "cathouse/features/UI2DanchoredPosition.h"

#include "platform/core/SceneManager.h"
#include "platform/render/Input.h"
#include "platform/ui/RectTransformUtility.h"

namespace PUX_Cat {

void UI2DanchoredPosition::Start() {
    rectTransform = engine::RectTransform::Of(GetNode());
    // The scene's canvas object, or the canvas this element is drawn on when there is none.
    engine::Node* named = engine::SceneManager::Find("Canvas");
    engine::Canvas* found = named != nullptr ? named->GetComponent<engine::Canvas>() : nullptr;
    if (found == nullptr)
        if (engine::Canvas* own = GetNode()->GetComponentInParent<engine::Canvas>()) found = own->RootCanvas();
    canvas = found;
}

void UI2DanchoredPosition::Update() {
    // With the button up, the element stays where it was last put.
    if (!rectTransform || !canvas || !engine::Input::GetMouseButton(0)) return;
    const auto* area = engine::RectTransform::Of(canvas->GetNode());
    engine::Vec2 local;
    // If the conversion fails, point keeps its earlier value and the element is placed there
    // again.
    if (area != nullptr && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               *area, engine::Input::MousePosition(), canvas->EventCamera(), local))
        point = local;
    rectTransform->SetAnchoredPosition(point);
}

}  // namespace PUX_Cat
