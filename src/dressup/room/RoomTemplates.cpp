#include "dressup/room/RoomTemplates.h"

#include <memory>
#include <string>

#include "app/views/Palette.h"
#include "dressup/room/RoomItem.h"
#include "platform/io/Templates.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/SpriteRenderer.h"

namespace dressup {
namespace {

using engine::Node;

constexpr int kLineWidth = 6;
constexpr int kHandleSize = 56;

// A plain picture of one colour; the frame needs no drawn art.
std::shared_ptr<engine::Sprite> Solid(int width, int height, engine::Color color, const char* name) {
    auto texture = engine::Texture::Create(width, height, engine::Texture::Format::RGBA32, name);
    if (!texture) return nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
    texture->Apply();
    return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

const std::shared_ptr<engine::Sprite>& SideLine() {
    static const auto sprite = Solid(kLineWidth, 786, app::ui::kInk, "RoomFrameSide");
    return sprite;
}
const std::shared_ptr<engine::Sprite>& TopLine() {
    static const auto sprite = Solid(448, kLineWidth, app::ui::kInk, "RoomFrameTop");
    return sprite;
}
const std::shared_ptr<engine::Sprite>& Handle() {
    static const auto sprite = Solid(kHandleSize, kHandleSize, app::ui::kPaper, "RoomFrameHandle");
    return sprite;
}

Node* FramePart(const char* name, Node* frame, const std::shared_ptr<engine::Sprite>& sprite, int order) {
    Node* node = Node::Create(name, frame);
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return node;
}

Node* CornerButton(const char* name, Node* frame) {
    Node* node = FramePart(name, frame, Handle(), RoomItem::kButtonOrder);
    node->AddComponent<engine::BoxCollider>();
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
    hidden->SetActive(false);
    Node* frame = Node::Create("drawTransform", hidden);
    item->drawTransform = frame;
    item->leftLine = FramePart("leftLine", frame, SideLine(), RoomItem::kLineOrder);
    item->rightLine = FramePart("rightLine", frame, SideLine(), RoomItem::kLineOrder);
    item->topLine = FramePart("topLine", frame, TopLine(), RoomItem::kLineOrder);
    item->downLine = FramePart("downLine", frame, TopLine(), RoomItem::kLineOrder);
    item->leftTopButton = CornerButton("leftTopButton", frame);
    item->rightTopButton = CornerButton("rightTopButton", frame);
    item->leftDownButton = CornerButton("leftDownButton", frame);
    item->rightDownButton = CornerButton("rightDownButton", frame);
    return node;
}

}  // namespace

void RegisterRoomTemplates() {
    engine::Templates::Register("Prefabs/RoomItem", [](Node* parent) { return BuildItem("RoomItem", parent, false); });
    engine::Templates::Register("Prefabs/BodyRoomItem",
                                [](Node* parent) { return BuildItem("BodyRoomItem", parent, true); });
}

}  // namespace dressup
