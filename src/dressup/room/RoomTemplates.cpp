/*
 * Builds the node trees for placed room items in code and registers the builders under their
 * prefab names. A placed item has a picture, a collider and a selection frame of four lines and
 * four corner buttons, which the RoomItem component refers to through its fields. Three of the
 * buttons run an action of SpriteAngleButton, while the fourth carries MyScale. The miniature item
 * is far simpler and has no frame at all.
 */
#include "dressup/room/RoomTemplates.h"

#include <memory>
#include <string>

#include "app/views/Palette.h"
#include "app/views/UiBuild.h"
#include "dressup/room/MyScale.h"
#include "dressup/room/RoomItem.h"
#include "dressup/room/SpriteAngleButton.h"
#include "platform/io/Templates.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/SpriteRenderer.h"

namespace dressup {
namespace {

using engine::Node;

constexpr int kLineWidth = 6;
// The frame is drawn above every item, so it lies nearer the camera than any item too (a layer
// step is 0.001): a tap on a button it shows reaches that button.
constexpr float kButtonLift = 20;

// A plain picture of one colour; the frame needs no drawn art.
std::shared_ptr<engine::Sprite> Solid(int width, int height, engine::Color color, const char* name) {
    auto texture = engine::Texture::Create(width, height, engine::Texture::Format::RGBA32, name);
    if (!texture) return nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
    texture->Apply();
    return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

// Built on the first call and then shared by the left and right lines of every frame, so changing
// this sprite changes them all.
const std::shared_ptr<engine::Sprite>& SideLine() {
    static const auto sprite = Solid(kLineWidth, 786, app::ui::kPlum, "RoomFrameSide");
    return sprite;
}
const std::shared_ptr<engine::Sprite>& TopLine() {
    static const auto sprite = Solid(448, kLineWidth, app::ui::kPlum, "RoomFrameTop");
    return sprite;
}

Node* FramePart(const char* name, Node* frame, const std::shared_ptr<engine::Sprite>& sprite, int order) {
    Node* node = Node::Create(name, frame);
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return node;
}

// The collider is what sets a button apart from a line: frame lines get none, so they offer no tap
// area of their own.
Node* CornerButton(const char* name, Node* frame, const char* art) {
    Node* node = FramePart(name, frame, app::ui::Art(std::string("UI/Room/") + art), RoomItem::kButtonOrder);
    node->AddComponent<engine::BoxCollider>();
    return node;
}

// The action is a member function fixed at compile time, and the signal it is bound to belongs to
// the same component, so neither outlives the other.
template <auto Action>
Node* ActionButton(const char* name, Node* frame, const char* art) {
    Node* node = CornerButton(name, frame, art);
    auto* button = node->AddComponent<SpriteAngleButton>();
    button->ButtonAction.Connect<Action>(button);
    return node;
}

Node* BuildItem(const char* name, Node* parent, bool isBody) {
    Node* node = Node::Create(name, parent);
    node->AddComponent<engine::SpriteRenderer>();
    node->AddComponent<engine::BoxCollider>();
    auto* item = node->AddComponent<RoomItem>();
    item->isBody = isBody;
    Node::Create("Show", node);
    Node* hidden = Node::Create("Hide", node);
    // The whole frame hangs below this inactive node, so a new item shows no frame until the node
    // is switched on.
    hidden->SetActive(false);
    Node* frame = Node::Create("drawTransform", hidden);
    // Nearer the camera means a smaller z, hence the minus sign. With a layer step of 0.001, a
    // lift of 20 outweighs 20000 steps.
    frame->SetLocalPosition({0, 0, -kButtonLift});
    item->drawTransform = frame;
    item->leftLine = FramePart("leftLine", frame, SideLine(), RoomItem::kLineOrder);
    item->rightLine = FramePart("rightLine", frame, SideLine(), RoomItem::kLineOrder);
    item->topLine = FramePart("topLine", frame, TopLine(), RoomItem::kLineOrder);
    item->downLine = FramePart("downLine", frame, TopLine(), RoomItem::kLineOrder);
    item->leftTopButton = ActionButton<&SpriteAngleButton::OnClickLayerTopButton>("leftTopButton", frame, "front");
    item->rightTopButton = ActionButton<&SpriteAngleButton::OnClickDeleButtonDo>("rightTopButton", frame, "delete");
    item->leftDownButton = ActionButton<&SpriteAngleButton::OnClickReverseXButton>("leftDownButton", frame, "mirror");
    // This one has no SpriteAngleButton, so no ButtonAction is bound to it; MyScale is its only
    // behaviour.
    item->rightDownButton = CornerButton("rightDownButton", frame, "scale");
    item->rightDownButton->AddComponent<MyScale>();
    return node;
}

// A saved room's miniature item: only its picture.
Node* BuildPreviewItem(Node* parent) {
    // The RoomItem's line, button and drawTransform fields are not set here, so code that handles
    // both kinds of item has to check them before use.
    Node* node = Node::Create("RoomSaveItem", parent);
    node->AddComponent<engine::SpriteRenderer>();
    node->AddComponent<RoomItem>();
    return node;
}

}  // namespace

// The two placed kinds share one builder and differ only in node name and in the isBody flag,
// which makes RoomSpace centre an item's bounds on its collider.
void RegisterRoomTemplates() {
    engine::Templates::Register("Prefabs/RoomItem", [](Node* parent) { return BuildItem("RoomItem", parent, false); });
    engine::Templates::Register("Prefabs/BodyRoomItem",
                                [](Node* parent) { return BuildItem("BodyRoomItem", parent, true); });
    engine::Templates::Register("Prefabs/RoomSaveItem", BuildPreviewItem);
}

}  // namespace dressup
