#pragma once

#include <string>

#include "platform/core/Math.h"

namespace engine {

class Button;
class Node;
class RectTransform;
class Text;

// Builds the small UI trees the platform draws over the game (toasts, test adverts): a canvas
// kept across scene loads, panels, labels and buttons, on a 1080 x 1920 reference layout.
class OverlayBuilder {
public:
    // A root node kept across scene loads, with an overlay canvas at `sortingOrder`.
    static Node* CreateCanvas(std::string name, int sortingOrder);
    // A coloured rectangle; `size` zero stretches it over its parent.
    static RectTransform* AddPanel(std::string name, Node* parent, Color color, Vec2 anchor = {0.5f, 0.5f},
                                   Vec2 position = {}, Vec2 size = {});
    // A centred label filling its parent; it lets the pointer through.
    static Text* AddLabel(std::string name, Node* parent, std::string text, int fontSize, Color color);
    // A labelled button at `position` from the parent's centre.
    static Button* AddButton(std::string name, Node* parent, std::string label, Vec2 position, Vec2 size);
};

}  // namespace engine
