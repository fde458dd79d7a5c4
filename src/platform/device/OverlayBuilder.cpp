/*
 * Builds overlay UI out of nodes and components. A caller starts with CreateCanvas and hangs
 * panels, labels and buttons below the node it returns; AddButton is itself made of AddPanel and
 * AddLabel. Nothing is remembered between calls, so callers keep the returned pointers if they
 * want to change a piece later.
 */
#include "platform/device/OverlayBuilder.h"

#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

Node* OverlayBuilder::CreateCanvas(std::string name, int sortingOrder) {
    RectTransform* rect = RectTransform::CreateNode(std::move(name), nullptr);
    Node* node = rect->GetNode();
    auto* canvas = node->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = node->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    SceneManager::DontDestroyOnLoad(node);
    return node;
}

RectTransform* OverlayBuilder::AddPanel(std::string name, Node* parent, Color color, Vec2 anchor, Vec2 position,
                                        Vec2 size) {
    RectTransform* rect = RectTransform::CreateNode(std::move(name), parent);
    // Only when both sides are zero is the panel stretched, and then anchor and position are not
    // used; a size of 200 by 0 takes the other branch.
    if (size.x == 0 && size.y == 0) {
        rect->Stretch();
    } else {
        rect->SetAnchors(anchor, anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
    }
    rect->GetNode()->AddComponent<Image>()->color = color;
    return rect;
}

Text* OverlayBuilder::AddLabel(std::string name, Node* parent, std::string text, int fontSize, Color color) {
    RectTransform* rect = RectTransform::CreateNode(std::move(name), parent);
    rect->Stretch();
    auto* label = rect->GetNode()->AddComponent<Text>();
    label->SetText(std::move(text));
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

Button* OverlayBuilder::AddButton(std::string name, Node* parent, std::string label, Vec2 position, Vec2 size) {
    RectTransform* rect = AddPanel(std::move(name), parent, Color::Hex(0xF4F4F8), {0.5f, 0.5f}, position, size);
    Node* node = rect->GetNode();
    auto* button = node->AddComponent<Button>();
    // This is the Image that AddPanel has just put on the node.
    button->targetGraphic = node->GetComponent<Image>();
    // The font size is 0.45 of the height, rounded down: a button 110 high gets 49. The label
    // ignores the pointer, so it does not keep presses from the button it covers.
    AddLabel("Text", node, std::move(label), static_cast<int>(size.y * 0.45f), Color::Hex(0x303040));
    return button;
}

}  // namespace engine
