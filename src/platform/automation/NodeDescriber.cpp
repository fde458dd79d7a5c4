/*
 * Builds JSON snapshots of nodes and works out where they appear on screen. Small helpers each
 * read one aspect as an optional, and Describe turns an absent one into null, so a description has
 * the same keys for every node. The screen rectangle feeds both the description and the press
 * point. Tree repeats the description down the hierarchy.
 */
#include "platform/automation/NodeDescriber.h"

#include <algorithm>

#include "platform/automation/ComponentNames.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/world/SpriteRenderer.h"

namespace engine {
namespace {

using nlohmann::json;

json ToJson(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json ToJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
json ToJson(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

// Takes types that json can be built from directly; colours and rectangles go through ToJson in
// Describe instead.
template <class T>
json Or(const std::optional<T>& value) {
    return value ? json(*value) : json(nullptr);
}

// An input field wins over a Text on the same node, so the entered content is reported.
std::optional<std::string> TextOf(const Node& node) {
    if (const auto* field = node.GetComponent<InputField>()) return field->GetText();
    if (const auto* text = node.GetComponent<Text>()) return text->GetText();
    return std::nullopt;
}

// An Image without a sprite does not end the search: the node's SpriteRenderer is tried next.
// ColorOf differs, since there a Graphic settles the answer.
std::optional<std::string> SpriteOf(const Node& node) {
    if (const auto* image = node.GetComponent<Image>(); image && image->sprite) return image->sprite->Name();
    if (const auto* renderer = node.GetComponent<SpriteRenderer>(); renderer && renderer->sprite)
        return renderer->sprite->Name();
    return std::nullopt;
}

std::optional<Color> ColorOf(const Node& node) {
    if (const auto* graphic = node.GetComponent<Graphic>()) return graphic->color;
    if (const auto* renderer = node.GetComponent<SpriteRenderer>()) return renderer->color;
    return std::nullopt;
}

// Its own drawable's order, else the order of the canvas layer that draws it.
std::optional<int> SortingOrderOf(const Node& node) {
    // The first Renderable in component order decides; the cast finds it whatever its concrete
    // class.
    for (const auto& component : node.Components())
        if (const auto* drawable = dynamic_cast<const Renderable*>(component.get())) return drawable->SortingOrder();
    // Without a RectTransform the node is not treated as UI, so no canvas is looked up and the
    // order is null.
    if (node.GetComponent<RectTransform>() == nullptr) return std::nullopt;
    if (const Canvas* layer = Canvas::LayerOf(const_cast<Node*>(&node))) return layer->SortingOrder();
    return std::nullopt;
}

// The axis-aligned box, in screen pixels, around the sprite's transformed bounds; null without a
// main camera or when the bounds are empty.
std::optional<Rect> SpriteScreenRect(const Node& node, const SpriteRenderer& renderer) {
    const Camera* camera = Camera::Main();
    const Rect local = renderer.LocalBounds();
    // Both sides must be zero to count as empty: bounds 4 wide and 0 high still give a rectangle.
    if (camera == nullptr || (local.width == 0 && local.height == 0)) return std::nullopt;
    const Affine2D world = node.WorldMatrix();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool first = true;
    // Rotation or a negative scale can make any corner the outermost, so all four are projected.
    // Corners landing at x 10, 30, 5 and 25 give x = 5 and width = 25.
    for (const Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y},
                              Vec2{local.x, local.y + local.height}, Vec2{local.x + local.width, local.y + local.height}}) {
        const Vec3 screen = camera->WorldToScreenPoint(Vec3(world.Apply(corner)));
        // The first corner replaces the initial zeros; otherwise the box would be stretched to
        // include the screen's origin.
        x0 = first ? screen.x : std::min(x0, screen.x);
        x1 = first ? screen.x : std::max(x1, screen.x);
        y0 = first ? screen.y : std::min(y0, screen.y);
        y1 = first ? screen.y : std::max(y1, screen.y);
        first = false;
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::optional<Rect> NodeDescriber::ScreenRect(const Node& node) {
    // A RectTransform takes precedence, so a node that also has a SpriteRenderer is measured by
    // its UI rectangle.
    if (const auto* rect = node.GetComponent<RectTransform>()) {
        const Canvas* layer = Canvas::LayerOf(const_cast<Node*>(&node));
        // The camera comes from the root canvas, not from the nested layer that draws the node; it
        // stays null when no layer is found.
        const Camera* camera = layer != nullptr ? layer->RootCanvas()->EventCamera() : nullptr;
        return RectTransformUtility::ScreenRect(*rect, camera);
    }
    if (const auto* renderer = node.GetComponent<SpriteRenderer>()) return SpriteScreenRect(node, *renderer);
    return std::nullopt;
}

std::optional<Vec2> NodeDescriber::ScreenCentre(const Node& node) {
    // The position is used only when there is no rectangle, for instance for a node with neither
    // UI nor sprite, or with an empty sprite. Without a main camera that fallback gives null too.
    if (const auto rect = ScreenRect(node)) return rect->Center();
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(node.Position());
    return Vec2{screen.x, screen.y};
}

json NodeDescriber::Describe(const Node& node) {
    json components = json::array();
    json enabled = json::array();
    // Both lists are filled in the same pass, so index i in "enabled" belongs to index i in
    // "components".
    for (const auto& component : node.Components()) {
        components.push_back(ComponentNames::ShortName(*component));
        enabled.push_back(component->Enabled());
    }
    json children = json::array();
    for (int i = 0; i < node.ChildCount(); ++i) children.push_back(node.GetChild(i)->Name());
    const auto rect = ScreenRect(node);
    const auto color = ColorOf(node);
    return {
        {"found", true},
        {"name", node.Name()},
        {"path", node.Path()},
        {"active", node.ActiveInHierarchy()},
        {"activeSelf", node.ActiveSelf()},
        {"components", components},
        {"enabled", enabled},
        {"text", Or(TextOf(node))},
        {"sprite", Or(SpriteOf(node))},
        {"color", color ? ToJson(*color) : json(nullptr)},
        {"position", ToJson(node.LocalPosition())},
        {"rotation", ToJson(node.LocalEulerAngles())},
        {"scale", ToJson(node.LocalScale())},
        {"sortingOrder", Or(SortingOrderOf(node))},
        {"rect", rect ? ToJson(*rect) : json(nullptr)},
        {"children", children},
    };
}

// With depth 1 the direct children become full descriptions, while their own "children" remain
// lists of names. Zero or a negative depth gives the same result as Describe.
json NodeDescriber::Tree(const Node& node, int depth) {
    json out = Describe(node);
    if (depth <= 0) return out;
    json children = json::array();
    for (int i = 0; i < node.ChildCount(); ++i) children.push_back(Tree(*node.GetChild(i), depth - 1));
    // Replaces the list of names that Describe put under the same key.
    out["children"] = children;
    return out;
}

}  // namespace engine
