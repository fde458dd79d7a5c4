#pragma once

#include <memory>
#include <string>

#include "app/views/Palette.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

// The one kit for the interface nodes of both games: boxes, pictures, buttons, texts, scroll grids.
namespace app::ui {

// A node filling its parent.
engine::RectTransform* Stretched(const std::string& name, engine::Node* parent);
// A node of `size` whose centre sits at `position` from the parent's point `anchor` (0..1).
engine::RectTransform* Placed(const std::string& name, engine::Node* parent, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size);
// A node of `size` centred `position` away from the parent's centre.
inline engine::RectTransform* Box(const std::string& name, engine::Node* parent, engine::Vec2 size,
                                  engine::Vec2 position = {}) {
    return Placed(name, parent, {0.5f, 0.5f}, position, size);
}
// A full-size view panel shifted `x` to the right, clipping what it holds to itself.
engine::RectTransform* ViewPanel(const std::string& name, engine::Node* parent, float x);
// A node between two parent anchors, inset by the offsets.
engine::RectTransform* Spanned(const std::string& name, engine::Node* parent, engine::Vec2 anchorMin,
                               engine::Vec2 anchorMax, engine::Vec2 offsetMin = {}, engine::Vec2 offsetMax = {});

// A picture on the node; a plain colour block without a sprite.
engine::Image* Picture(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       engine::Color color = engine::Color::White());
// An image without a sprite yet on a Box.
inline engine::Image* ImageBox(const std::string& name, engine::Node* parent, engine::Vec2 size,
                               engine::Vec2 position = {}) {
    return Picture(Box(name, parent, size, position), nullptr);
}
// A picture that only decorates: the pointer passes through it.
engine::Image* Decoration(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                          engine::Color color = engine::Color::White());
// A button drawn by the node's image.
engine::Button* MakeButton(engine::Image* image);
engine::Text* Label(engine::RectTransform* rect, std::string text, int fontSize, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A clipped scroll view whose "Content" is a grid of `cellSize` cells, growing along the axis.
engine::ScrollRect* ScrollGrid(engine::RectTransform* rect, bool vertical, engine::Vec2 cellSize, engine::Vec2 spacing,
                               int lineCount);

std::shared_ptr<engine::Sprite> Art(const std::string& path);

// A pill button with a word on it; the word shrinks to fit.
struct Pill {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};
Pill PillButton(const std::string& name, engine::Node* parent, engine::Vec2 anchor, engine::Vec2 position,
                engine::Vec2 size, engine::Color tint = engine::Color::White(), int fontSize = 54);
// A text that shrinks to fit its rectangle, down to about half its size.
engine::Text* FittedLabel(engine::RectTransform* rect, int fontSize, engine::Color color,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// Lays the node's active children out in a row, centred, `spacing` apart, at their own sizes.
void CentredRow(engine::Node* node, float spacing);

// The open tween of a window: played forwards it fades `group` in and grows `panel` to full size;
// played backwards it closes the window again. The window takes the pointer only while it shows.
engine::Tween PopupTween(engine::CanvasGroup* group, engine::Node* panel);
// A window's root: a full-screen, closed (see-through, letting the pointer pass) node holding a
// dimmed backdrop and a centred panel of `size`, shrunk until its tween opens it.
struct Popup {
    engine::RectTransform* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* panel = nullptr;
};
Popup MakePopup(const std::string& name, engine::Node* parent, engine::Vec2 size);

}  // namespace app::ui
